-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.252248, 0.247557},
  TotalMax = {1, 0.788402},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.492248, 0.382768},
    Size = {0.4, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_sandhit_010",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.492248, 0.382768}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "fx_sandhit_audio", Image = "effect_sandhit_001", Sort = 1},
      {Frame = 1, Pos = {0.492248, 0.382768}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_sandhit_002", Sort = 1},
      {Frame = 2, Pos = {0.492248, 0.382768}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_sandhit_003", Sort = 1},
      {Frame = 3, Pos = {0.492248, 0.382768}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_sandhit_004", Sort = 1},
      {Frame = 5, Pos = {0.492248, 0.382768}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_sandhit_005", Sort = 1},
      {Frame = 7, Pos = {0.492248, 0.382768}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_sandhit_006", Sort = 1},
      {Frame = 9, Pos = {0.492248, 0.382768}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "effect_sandhit_006", Sort = 1},
    },
    UseSpline = 0,
  },
}
