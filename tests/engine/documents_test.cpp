/*
 * Checks that scenes survive being saved and loaded, and that no failed operation changes the
 * scene or the file on disk. The fixture fills one document with awkward values and keeps a copy
 * of its contents; the tests save it, load it into fresh documents or feed it bad files, and
 * compare with that copy. Success and failure arrive as notices, and every document made here
 * writes its latest one into the same field, so it has to be read before the next operation.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/documents/scene_documents.h"
#include "engine/files/whole_file.h"
#include "engine/graphics/image_file.h"
#include "tests/support/scripted_test.h"

namespace battlefx {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class DocumentsTest : public ScriptedTest {
 protected:
  DocumentsTest() {
    documents_.SetBackgroundTile("hills.jpg");
    // The name holds what a text format must escape: quote, backslash, newline, closing brackets,
    // control bytes and a byte that is not UTF-8. The literal is split since "\x012" would be read
    // as one character. The digit after byte 1 matters in Lua as well, where \1 followed by 2
    // reads as \12, a newline. The suffix keeps the zero byte.
    documents_.AddDecal(
        "a\"\\\n]]\x01"
        "2\0\xff"s);
    // The sum is 0.30000000000000004, which comes back equal only if it is written with 17 digits.
    documents_.SetSpot({0.1 + 0.2, 1e-7});
    documents_.AddPartSys("fire.p2d");
    documents_.AddBiped("guard");
    dressed_ = documents_.Contents();
  }

  SceneDocuments NewDocuments() {
    return {game_.Path(), [this](const Notice& notice) { last_ = notice; }};
  }

  const std::string file_ = game_ / "scene.lua";
  // Stands before `documents_`, whose callback writes to it, so it is made first and destroyed
  // last.
  Notice last_;
  SceneDocuments documents_ = NewDocuments();
  Scene dressed_;
};

// The decal was added before the spot was set and sits at the centre; the biped came after and
// sits at the spot. `LoadBackground` has to read both kinds of file.
TEST_F(DocumentsTest, BackgroundsAndLevelsLoadBackEqual) {
  ASSERT_EQ(dressed_.Props.size(), 3);
  EXPECT_EQ(dressed_.Props[0].Pos, (Vec2{0.5, 0.5}));
  EXPECT_EQ(dressed_.Props[2], (Prop{Prop::Kind::kBiped, "guard", {0.1 + 0.2, 1e-7}}));
  for (const auto save : {&SceneDocuments::SaveBackground, &SceneDocuments::SaveLevel}) {
    (documents_.*save)(file_);
    EXPECT_EQ(last_.Text, "Saved " + file_);
    SceneDocuments other = NewDocuments();
    other.LoadBackground(file_);
    EXPECT_EQ(other.Contents(), dressed_);
  }
}

// A grove carries props without a picture, so the tile of the receiving document stays.
TEST_F(DocumentsTest, AGroveBringsItsPropsOntoAnotherPicture) {
  documents_.SaveGrove(file_);
  SceneDocuments other = NewDocuments();
  other.SetBackgroundTile("night.png");
  other.LoadGrove(file_);
  EXPECT_EQ(other.Contents(), (Scene{.Tile = "night.png", .Props = dressed_.Props}));
}

// One file is no image at all, the other a real PNG one pixel too wide. An accepted image clears
// the tile, keeps the props and is stored relative to the game folder.
TEST_F(DocumentsTest, AnImageFileReplacesTheTileOnlyIfItIsOne) {
  for (const std::string& bytes : {"return {}"s, EncodePng(Bitmap(8193, 1))}) {
    documents_.SetImageFile(game_.Write("unfit.png", bytes).string());
    EXPECT_TRUE(last_.IsFailure);
    EXPECT_EQ(documents_.Contents(), dressed_);
  }

  documents_.SetImageFile(game_.Write("art/sky.png", EncodePng(Bitmap(2, 2))).string());
  EXPECT_EQ(documents_.Contents(), (Scene{.ImageFile = "art/sky.png", .Props = dressed_.Props}));
}

TEST_F(DocumentsTest, AnImageOutsideTheGameFolderIsStoredByItsResolvedPath) {
  const ScratchFolder outside;
  // Creates the folder `sub`, without which the path through "sub/.." would lead nowhere.
  outside.Write("sub/file");
  const std::filesystem::path picture = outside.Write("out.png", EncodePng(Bitmap(2, 2)));
  documents_.SetImageFile((outside / "sub/../out.png").string());
  EXPECT_EQ(documents_.Contents().ImageFile, canonical(picture));
}

TEST_F(DocumentsTest, ABadFileIsReportedAndLeavesTheSceneAsItWas) {
  // Opening a pipe that has no writer would block, so the load has to refuse it by its type.
  mkfifo((game_ / "pipe").c_str(), 0600);
  const std::pair<std::string, const char*> kCases[] = {
      {game_ / "absent.lua", "no such file"},
      {game_ / "pipe", "is not a regular file"},
      {game_.Write("grove", SceneText({}, SceneFormat::kGrove)), R"(found "battlefx grove")"},
      {game_.Write("foreign", "Sprites = {}"), "expected a record, found nothing"},
      {game_.Write("hostile", "os.exit(1)"), "global 'os'"},
      {game_.Write("greedy", "return ('x'):rep(1 << 40)"), "attempt to index a string"},
      {std::string(kContentFolder) + "/cutscenes/fx_bat.lua", "binary chunk"},
  };
  for (const auto& test : kCases) {
    documents_.LoadBackground(test.first);
    EXPECT_TRUE(last_.IsFailure);
    EXPECT_THAT(last_.Text, HasSubstr(test.second));
    EXPECT_EQ(documents_.Contents(), dressed_);
  }
}

// A cut may fall where the text is already complete, so success is allowed, but then the whole
// scene must be there. After a failure the earlier decal must be.
TEST_F(DocumentsTest, EveryTruncationLoadsWholeOrNotAtAll) {
  documents_.SaveBackground(file_);
  const std::string text = ReadFile(file_);
  for (std::size_t length = 0; length <= text.size(); ++length) {
    SceneDocuments other = NewDocuments();
    other.AddDecal("open");
    const Scene open = other.Contents();
    other.LoadBackground(game_.Write("cut.lua", text.substr(0, length)).string());
    EXPECT_EQ(other.Contents(), last_.IsFailure ? open : dressed_) << length;
  }
}

TEST_F(DocumentsTest, ASaveThatFailsMidwayLeavesTheOldFile) {
  game_.Write("scene.lua", "the old bytes");
  // The system lets the first 40 bytes through, as a disk does that is nearly full.
  rlimit usual = {};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers the soft limit alone; the hard one has to stay, or the old limit could not be set
  // again.
  const rlimit tight = {40, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with "File too large"
  // instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  documents_.SaveBackground(file_);
  // Restored before the checks, so that the limit does not hit anything else the process writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_TRUE(last_.IsFailure);
  EXPECT_EQ(last_.Text, "Cannot save " + file_ + ": File too large");
  EXPECT_EQ(ReadFile(file_), "the old bytes");
  // One entry means that no half-written file was left beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game_.Path()), {}), 1);
}

}  // namespace
}  // namespace battlefx
