-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.44375, 0.471711},
  TotalMax = {0.73125, 0.571711},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "vanim",
    Name = "vanim_007",
    ID = 7,
    Pos = {0.46875, 0.496711},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "vanim",
    VisImage = "mage_idle_01",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.46875, 0.496711}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "mage_attack3", Sort = 1},
      {Frame = 5, Pos = {0.65625, 0.496711}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "mage_attack3", Sort = 1},
      {Frame = 18, Pos = {0.65625, 0.496711}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "mage_idle_01", Sort = 1},
      {Frame = 24, Pos = {0.65625, 0.496711}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 0}, IsVisible = 0, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "mage_idle_01", Sort = 1},
    },
    UseSpline = 0,
  },
}
