/*
 * Reads animations and draws them at a given age. Reading fills in each key from the one before,
 * so that drawing can work out a limb's state from complete keys. Drawing then places each piece
 * in two steps: from the limb's joint into the figure, and from the figure onto the canvas.
 * Colours multiply along the same way.
 */
#include "engine/figures/animation.h"

#include "cutscene_model/key_fields.h"
#include "cutscene_model/timeline.h"
#include "engine/graphics/geometry.h"

namespace battlefx {
namespace {

Animation::Piece ReadPiece(Record& record) {
  Animation::Piece piece = {.Sprite = record["Sprite"].Text(), .Size = ReadScale(record["Size"])};
  if (const auto pos = record.Optional("Pos")) piece.Pos = pos->Pair();
  if (const auto color = record.Optional("Color")) piece.Color = color->Colour();
  return piece;
}

// A key names only what differs from the key before.
std::vector<TimelineKey> ReadKeys(const Field& field) {
  // This one key lives through the whole list and is copied out at each record. After a key with
  // Rotation 8, one that names only its Frame has Rotation 8 as well.
  TimelineKey key = {.Frame = kBeforeFirstFrame};
  return ReadOneOrMore(field, [&key](Record& record) {
    ReadRisingFrame(record["Frame"], key.Frame);
    if (const auto pos = record.Optional("Pos")) key.Pos = pos->Pair();
    if (const auto scale = record.Optional("Scale")) key.Scale = ReadScale(*scale);
    if (const auto rotation = record.Optional("Rotation")) key.Rotation = rotation->Number();
    if (const auto color = record.Optional("Color")) key.Color = color->Colour();
    return key;
  });
}

Animation::Limb ReadLimb(Record& limb) {
  return {.Pieces = limb["Pieces"].ListOf(ReadPiece), .Keys = ReadKeys(limb["Keys"])};
}

/// Where something placed within a figure lands once the figure is placed. An uneven scale would
/// shear it, which images cannot do; its own axes are stretched instead.
Placement Nested(const Placement& inner, const Placement& outer) {
  // The inner axes, as unit vectors, are carried through the outer placement. Their new lengths
  // are the stretch, and the direction of the second is the rotation. For a piece turned by 90
  // degrees in a figure scaled by {2, 1}, the lengths are 1 and 2, so it is the piece's own height
  // that doubles.
  const Vec2 across = Carried(Turned({1, 0}, inner.Rotation), outer);
  const Vec2 down = Carried(Turned({0, 1}, inner.Rotation), outer);
  return {.Centre = outer.Centre + Carried(inner.Centre, outer),
          .Scale = inner.Scale * Vec2{std::hypot(across.X, across.Y), std::hypot(down.X, down.Y)},
          .Rotation = std::atan2(down.X, down.Y) / kRadiansPerDegree,
          .Color = inner.Color * outer.Color,
          .IsAdditive = outer.IsAdditive,
          .IsFlipped = outer.IsFlipped};
}

}  // namespace

Animation ReadAnimation(const DataText& file) {
  return file.As([](Record& animation) {
    return Animation{.Length = animation["Length"].Whole(1),
                     .Limbs = animation["Limbs"].ListOf(ReadLimb)};
  });
}

void DrawAnimation(Drawing& drawing, const Animation& animation, std::int64_t age,
                   const Placement& placement) {
  for (const Animation::Limb& limb : animation.Limbs) {
    // At a length of 30, age 37 shows frame 7. The length must not be 0, as the remainder would be
    // undefined, and the remainder fits an int because the length is one.
    const ObjectState state = StateAt(limb.Keys, static_cast<int>(age % animation.Length));
    const Placement joint = {.Centre = state.Pos, .Scale = state.Scale, .Rotation = state.Rotation};
    for (const Animation::Piece& piece : limb.Pieces) {
      Placement in_figure = joint;
      // The offset turns and stretches with the joint, so pieces keep their places on a limb that
      // rotates. The piece's size is passed on as it is, since the scale travels in the placement.
      in_figure.Centre = joint.Centre + Carried(piece.Pos, joint);
      in_figure.Color = piece.Color * state.Color;
      drawing.DrawImage(piece.Sprite, piece.Size, Nested(in_figure, placement));
    }
  }
}

}  // namespace battlefx
