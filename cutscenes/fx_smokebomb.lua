-- Generated from authoring/ by `./run cutscenes`. Do not edit.
VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 640,
  NativeHeight = 1136,
  TotalMin = {0.351727, 0.199884},
  TotalMax = {0.951727, 0.87594},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.501727, 0.368898},
    Size = {0.2, 0.225352},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_cloud2_012",
    Mask = 0,
    Timeline = {
      {Frame = 0, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_001", Sort = 1},
      {Frame = 1, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_001", Sort = 1},
      {Frame = 2, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_002", Sort = 1},
      {Frame = 3, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_003", Sort = 1},
      {Frame = 4, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_004", Sort = 1},
      {Frame = 5, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_005", Sort = 1},
      {Frame = 6, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_006", Sort = 1},
      {Frame = 7, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_007", Sort = 1},
      {Frame = 8, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_008", Sort = 1},
      {Frame = 9, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_009", Sort = 1},
      {Frame = 10, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_010", Sort = 1},
      {Frame = 11, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_011", Sort = 1},
      {Frame = 12, Pos = {0.501727, 0.368898}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1}, IsVisible = 0, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "fx_cloud2_011", Sort = 1},
    },
    UseSpline = 0,
  },
}
