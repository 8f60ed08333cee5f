-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.325, 0.213662},
  TotalMax = {1, 0.720704},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.625, 0.382676},
    Size = {0.4, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_odin_004",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.498062, 0.409131}, Scale = {0.8, 0.8}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_odin_audio", Image = "effect_odin_001", Sort = 1},
      {Frame = 4, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_002", Sort = 1},
      {Frame = 6, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_003", Sort = 1},
      {Frame = 8, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_004", Sort = 1},
      {Frame = 10, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_004", Sort = 1},
      {Frame = 12, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = 2, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_004", Sort = 1},
      {Frame = 14, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = -2, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_004", Sort = 1},
      {Frame = 16, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = 2, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_004", Sort = 1},
      {Frame = 18, Pos = {0.498062, 0.382676}, Scale = {1, 1}, Rotation = 0.980392, Color = {1, 1, 1, 0.486275}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_004", Sort = 1},
      {Frame = 23, Pos = {0.625, 0.382676}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_odin_004", Sort = 1},
    },
    UseSpline = 0,
  },
}
