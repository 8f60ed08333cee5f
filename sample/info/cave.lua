return {
  {Name = "boulder", Sprite = "rock_dark"},
  {Name = "amethyst", Sprite = "crystal_violet"},
}
