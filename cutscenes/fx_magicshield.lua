-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.406296, 0.166667},
  TotalMax = {0.793558, 0.833333},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.512445, 0.333333},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_magicshield_001",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_001", Sort = 1},
      {Frame = 1, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_magicshield_audio", Image = "effect_magicshield_002", Sort = 1},
      {Frame = 2, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_003", Sort = 1},
      {Frame = 13, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_004", Sort = 1},
      {Frame = 14, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_005", Sort = 1},
      {Frame = 15, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_006", Sort = 1},
      {Frame = 16, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_007", Sort = 1},
      {Frame = 17, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_008", Sort = 1},
      {Frame = 18, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_009", Sort = 1},
      {Frame = 19, Pos = {0.512445, 0.333333}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicshield_009", Sort = 1},
    },
    UseSpline = 0,
  },
}
