return {
  {Name = "oak", Sprite = "tree_green"},
  {Name = "fir", Sprite = "pine_green"},
  {Name = "bramble", Sprite = "bush_green"},
}
