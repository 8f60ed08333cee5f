-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0, 0.235915},
  TotalMax = {1, 0.742958},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.5, 0.40493},
    Size = {0.4, 0.112676},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_tornado_008",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.5, 0.492958}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_wind_audio", Image = "effect_tornado_001", Sort = 1},
      {Frame = 2, Pos = {0.5, 0.422535}, Scale = {2, 2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_001", Sort = 1},
      {Frame = 3, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_002", Sort = 1},
      {Frame = 4, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_003", Sort = 1},
      {Frame = 5, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_004", Sort = 1},
      {Frame = 6, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_005", Sort = 1},
      {Frame = 7, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_006", Sort = 1},
      {Frame = 8, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_007", Sort = 1},
      {Frame = 9, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_008", Sort = 1},
      {Frame = 10, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_009", Sort = 1},
      {Frame = 11, Pos = {0.5, 0.40493}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_tornado_009", Sort = 1},
    },
    UseSpline = 0,
  },
}
