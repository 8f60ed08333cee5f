-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.397655, 0},
  TotalMax = {0.809954, 0.79388},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.5, 0.390625},
    Size = {0.093704, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_boost_pulse",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.5, 0.390625}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_heal_audio", Image = "fx_boost_pulse", Sort = 1},
      {Frame = 1, Pos = {0.5, 0.390625}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_boost_pulse", Sort = 1},
      {Frame = 20, Pos = {0.5, 0.390625}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_boost_pulse", Sort = 1},
      {Frame = 30, Pos = {0.5, 0.390625}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_boost_pulse", Sort = 1},
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.50073, 0.113672},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_magicheart_006",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.50073, 0.24388}, Scale = {0.2, 1}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicheart_006", Sort = 1},
      {Frame = 1, Pos = {0.50073, 0.24388}, Scale = {1.1, 1.1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicheart_006", Sort = 1},
      {Frame = 2, Pos = {0.50073, 0.24388}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicheart_006", Sort = 1},
      {Frame = 10, Pos = {0.50073, 0.113672}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_magicheart_006", Sort = 1},
    },
    UseSpline = 0,
  },
}
