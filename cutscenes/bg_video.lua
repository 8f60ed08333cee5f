-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 1,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0, 0},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 1,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0, 0},
    Size = {1.6, 0.901408},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_lightburst",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0, 0}, Scale = {1.75, 1.75}, Rotation = 45, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "bg_video_audio", Image = "effect_lightburst", Sort = 1},
      {Frame = 60, Pos = {0, 0}, Scale = {1.75, 1.75}, Rotation = 135, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 1, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_lightburst", Sort = 1},
    },
    UseSpline = 0,
  },
  {
    Type = "partsys",
    Name = "p2d_001",
    ID = 2,
    Pos = {-0.5, 0.124756},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fx_particle_glow.p2d",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {-0.5, 0.124756}, Scale = {10.179616, 7.846982}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effects/fx_particle_glow.p2d", Sort = 1},
    },
    UseSpline = 0,
  },
}
