-- The body parts of the character figures.
Sprites = {
  {Name = "male1_head_01", ImageFile = "character/male1_head_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_head2_01", ImageFile = "character/male1_head2_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_head3_01", ImageFile = "character/male1_head3_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_torso_01", ImageFile = "character/male1_torso_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_upperarm_left_01", ImageFile = "character/male1_upperarm_left_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_forearm_left_01", ImageFile = "character/male1_forearm_left_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_hand_left_01", ImageFile = "character/male1_hand_left_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_upperarm_right_01", ImageFile = "character/male1_upperarm_right_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_forearm_right_01", ImageFile = "character/male1_forearm_right_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_hand_right_01", ImageFile = "character/male1_hand_right_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
  {Name = "male1_leg_01", ImageFile = "character/male1_leg_01.png", SpriteC = 1, FrameTime = 1, FrameBorderX = 0, FrameBorderY = 0, FlipU = 0, FlipV = 0, ClipX = 0, ClipY = 0},
}
