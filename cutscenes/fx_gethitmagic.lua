-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.309672, 0},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.49708, 0.200777},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_blastbubble",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.5, 0.484456}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_gethitmagic_audio", Image = "effect_blastbubble", Sort = 1},
      {Frame = 4, Pos = {0.5, 0.274611}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 0.686275}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_blastbubble", Sort = 1},
      {Frame = 9, Pos = {0.49708, 0.200777}, Scale = {2, 2}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_blastbubble", Sort = 1},
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_002",
    ID = 2,
    Pos = {0.499268, 0.351563},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_magicrune_001",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.499268, 0.351563}, Scale = {0.7, 0.7}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_magicrune_001", Sort = 1},
      {Frame = 5, Pos = {0.499268, 0.351563}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0.066667}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_magicrune_001", Sort = 1},
      {Frame = 6, Pos = {0.499268, 0.351563}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_magicrune_001", Sort = 1},
    },
    UseSpline = 0,
  },
}
