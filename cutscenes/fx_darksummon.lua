-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.085581, 0.377662},
  TotalMax = {0.805581, 0.580479},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.325581, 0.445268},
    Size = {0.4, 0.112676},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_darksummon_010",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_darksummon_audio", Image = "effect_darksummon_001", Sort = 1},
      {Frame = 1, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_002", Sort = 1},
      {Frame = 2, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_003", Sort = 1},
      {Frame = 3, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_004", Sort = 1},
      {Frame = 4, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_005", Sort = 1},
      {Frame = 5, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_006", Sort = 1},
      {Frame = 6, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_007", Sort = 1},
      {Frame = 7, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_008", Sort = 1},
      {Frame = 8, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_009", Sort = 1},
      {Frame = 9, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_010", Sort = 1},
      {Frame = 10, Pos = {0.325581, 0.445268}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_darksummon_010", Sort = 1},
    },
    UseSpline = 0,
  },
}
