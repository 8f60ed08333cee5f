-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.236124, 0},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.496124, 0.257675},
    Size = {0.4, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_darkvoid_smoke_007",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_flamepillar_001", Sort = 1},
      {Frame = 1, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_flamepillar_002", Sort = 1},
      {Frame = 2, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_flamepillar_003", Sort = 1},
      {Frame = 3, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_flamepillar_004", Sort = 1},
      {Frame = 5, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_flamepillar_005", Sort = 1},
      {Frame = 7, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_flamepillar_006", Sort = 1},
      {Frame = 8, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_flamepillar_007", Sort = 1},
      {Frame = 9, Pos = {0.496124, 0.257675}, Scale = {1.3, 1.3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darkvoid_smoke_007", Sort = 1},
    },
    UseSpline = 0,
  },
}
