-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 1,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0, 0},
  TotalMax = {1, 0.507042},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_002",
    ID = 2,
    Pos = {0.914338, -0.008803},
    Size = {0.4, 0.112676},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "spr_cloud_001",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {-0.18625, -0.008803}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0.188235}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "spr_cloud_001", Sort = 1},
      {Frame = 240, Pos = {1.15625, -0.008803}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0.184314}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "spr_cloud_001", Sort = 1},
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_003",
    ID = 3,
    Pos = {0.78125, 0},
    Size = {0.2, 0.112676},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_glow2",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.78125, 0}, Scale = {2.5, 2.5}, Rotation = 0, Color = {1, 1, 1, 0.5}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_glow2", Sort = 1},
      {Frame = 60, Pos = {0.78125, 0}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 0.4}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_glow2", Sort = 1},
      {Frame = 120, Pos = {0.78125, 0}, Scale = {2.5, 2.5}, Rotation = 0, Color = {1, 1, 1, 0.5}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_glow2", Sort = 1},
      {Frame = 180, Pos = {0.78125, 0}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 0.4}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_glow2", Sort = 1},
      {Frame = 240, Pos = {0.78125, 0}, Scale = {2.5, 2.5}, Rotation = 0, Color = {1, 1, 1, 0.5}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_glow2", Sort = 1},
    },
    UseSpline = 0,
  },
}
