-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.338789, 0.029167},
  TotalMax = {0.975978, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 3,
    Pos = {0.498086, 0.3125},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_superslash_001",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_001", Sort = 1},
      {Frame = 1, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "effect_superslash_audio", Image = "effect_superslash_001", Sort = 1},
      {Frame = 2, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_002", Sort = 1},
      {Frame = 3, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_003", Sort = 1},
      {Frame = 4, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_004", Sort = 1},
      {Frame = 5, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_005", Sort = 1},
      {Frame = 6, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_006", Sort = 1},
      {Frame = 7, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_007", Sort = 1},
      {Frame = 8, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_008", Sort = 1},
      {Frame = 9, Pos = {0.498086, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_superslash_008", Sort = 1},
    },
    UseSpline = 0,
  },
}
