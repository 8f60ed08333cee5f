return {Format = "battlefx background", Tile = "dusk.jpg", ImageFile = "", Props = {
  {Kind = "decal", Name = "tree\010\"", Pos = {0.25, 1e-07}}, {Kind = "biped", Name = "guard", Pos = {1, 0}}}}
