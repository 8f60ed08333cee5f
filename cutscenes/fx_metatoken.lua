-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.3, 0.387324},
  TotalMax = {1, 0.838028},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.5, 0.5},
    Size = {0.4, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_metatoken_002",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.5, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {0, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_metatoken_audio", Image = "effect_metatoken_001", Sort = 1},
      {Frame = 2, Pos = {0.5, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {0, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_metatoken_002", Sort = 1},
      {Frame = 4, Pos = {0.5, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {0, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_metatoken_003", Sort = 1},
      {Frame = 6, Pos = {0.5, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {0, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_metatoken_004", Sort = 1},
      {Frame = 8, Pos = {0.5, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {0, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_metatoken_003", Sort = 1},
      {Frame = 10, Pos = {0.5, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {0, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_metatoken_002", Sort = 1},
    },
    UseSpline = 0,
  },
}
