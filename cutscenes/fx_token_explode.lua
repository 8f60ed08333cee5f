-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.357254, 0.088542},
  TotalMax = {0.919479, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 2,
    Pos = {0.5, 0.5},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_explosion_011",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_token_explode_audio", Image = "effect_explosion_001", Sort = 1},
      {Frame = 1, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_001", Sort = 1},
      {Frame = 2, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_002", Sort = 1},
      {Frame = 3, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_003", Sort = 1},
      {Frame = 4, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_004", Sort = 1},
      {Frame = 5, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_005", Sort = 1},
      {Frame = 6, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_006", Sort = 1},
      {Frame = 7, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_007", Sort = 1},
      {Frame = 8, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_008", Sort = 1},
      {Frame = 9, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_009", Sort = 1},
      {Frame = 10, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_010", Sort = 1},
      {Frame = 11, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_011", Sort = 1},
      {Frame = 12, Pos = {0.5, 0.5}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_011", Sort = 1},
    },
    UseSpline = 0,
  },
}
