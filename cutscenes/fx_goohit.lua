-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.205603, 0.186726},
  TotalMax = {1, 0.862782},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.505603, 0.35574},
    Size = {0.4, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_goo_007",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_goohit_audio", Image = "effect_goo_001", Sort = 1},
      {Frame = 1, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_goo_audio", Image = "effect_goo_001", Sort = 1},
      {Frame = 2, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_002", Sort = 1},
      {Frame = 4, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_003", Sort = 1},
      {Frame = 6, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_004", Sort = 1},
      {Frame = 8, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_005", Sort = 1},
      {Frame = 10, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_006", Sort = 1},
      {Frame = 12, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_007", Sort = 1},
      {Frame = 14, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_008", Sort = 1},
      {Frame = 16, Pos = {0.505603, 0.35574}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_goo_008", Sort = 1},
    },
    UseSpline = 0,
  },
}
