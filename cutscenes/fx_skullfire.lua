-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.44375, 0.287852},
  TotalMax = {1, 0.738556},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.84375, 0.400528},
    Size = {0.8, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_skullfire_010",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_skullfire_audio", Image = "effect_skullfire_001", Sort = 1},
      {Frame = 2, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_001", Sort = 1},
      {Frame = 4, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_002", Sort = 1},
      {Frame = 6, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_003", Sort = 1},
      {Frame = 8, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_004", Sort = 1},
      {Frame = 10, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_005", Sort = 1},
      {Frame = 12, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_006", Sort = 1},
      {Frame = 14, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_007", Sort = 1},
      {Frame = 16, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_008", Sort = 1},
      {Frame = 18, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_009", Sort = 1},
      {Frame = 20, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_010", Sort = 1},
      {Frame = 22, Pos = {0.84375, 0.400528}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_skullfire_010", Sort = 1},
    },
    UseSpline = 0,
  },
}
