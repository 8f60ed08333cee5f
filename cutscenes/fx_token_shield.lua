-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0, 0.049296},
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
    Pos = {0.523438, 0.508803},
    Size = {0.2, 0.112676},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_shield_001",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.507813, 0.508803}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_token_shield_audio", Image = "effect_shield_001", Sort = 1},
      {Frame = 3, Pos = {0.523438, 0.508803}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_shield_001", Sort = 1},
      {Frame = 6, Pos = {0.523438, 0.508803}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_shield_001", Sort = 1},
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.5, 0.5},
    Size = {0.4, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_hit_001",
    Mask = 0,
    Timeline = {
      {Frame = 2, Pos = {0.5, 0.5}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.803922, 0, 0, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_hit_001", Sort = 1},
      {Frame = 3, Pos = {0.5, 0.5}, Scale = {1.5, 1.5}, Rotation = 0, Color = {0.803922, 0, 0, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_hit_001", Sort = 1},
      {Frame = 8, Pos = {0.5, 0.5}, Scale = {4, 4}, Rotation = 0, Color = {0.803922, 0, 0.019608, 0}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_hit_001", Sort = 1},
    },
    UseSpline = 0,
  },
}
