-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 1,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.315, 0.468169},
  TotalMax = {0.555, 0.708169},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "vanim",
    Name = "vanim_000",
    ID = 0,
    Pos = {0.375, 0.528169},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "vanim",
    VisImage = "barkeep_promo",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.375, 0.528169}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "barkeep_promo", Sort = 1},
      {Frame = 60, Pos = {0.375, 0.528169}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "barkeep_promo", Sort = 1},
    },
    UseSpline = 0,
  },
}
