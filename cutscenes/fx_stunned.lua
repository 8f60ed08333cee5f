-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.44, 0.512183},
  TotalMax = {0.68, 0.752183},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "vanim",
    Name = "vanim_000",
    ID = 0,
    Pos = {0.5, 0.572183},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "vanim",
    VisImage = "fx_stunned_vanim",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.5, 0.572183}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_stunned_audio", Image = "fx_stunned_vanim", Sort = 1},
      {Frame = 4, Pos = {0.5, 0.572183}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_stunned_vanim", Sort = 1},
      {Frame = 6, Pos = {0.5, 0.572183}, Scale = {1.1, 1.1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_stunned_vanim", Sort = 1},
      {Frame = 20, Pos = {0.5, 0.572183}, Scale = {1.1, 1.1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_stunned_vanim", Sort = 1},
      {Frame = 25, Pos = {0.5, 0.572183}, Scale = {1.1, 1.1}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_stunned_vanim", Sort = 1},
    },
    UseSpline = 0,
  },
}
