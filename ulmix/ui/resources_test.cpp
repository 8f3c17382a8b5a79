/*
 * Checks the resource providers against real files in a temporary folder made for each test.
 * ResourcesTest supplies that folder and two paths inside it, one for each side of a fallback
 * chain; CopyResourcesTest adds a stored font and a helper that wraps the store in a
 * CopyResources. RecordingResources stands at the bottom of the wrapped providers, counting opens
 * and writing its name into the fixture's released_ when it is destroyed, so tests can check both
 * who was asked and in which order things were released. Since released_ belongs to the fixture,
 * it outlives the providers that test bodies hold as locals.
 */
#include "ulmix/ui/resources.h"

#include "tests/support/scoped_env.h"
#include "ulmix/native.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ulmix::ui {
namespace {
namespace fs = std::filesystem;
using hexaloo_testing::ScopedEnv;

// Takes what is left from the stream's current position; istreambuf_iterator skips no whitespace,
// so the bytes come back unchanged.
std::string Slurp(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), {}};
}

// A file that cannot be opened reads as an empty string, so comparing with the expected content
// also shows that the file exists.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Slurp(in);
}

void WriteFile(const std::string& path, const std::string& content) {
  fs::create_directories(fs::path(path).parent_path());
  // The temporary stream closes at the end of this statement, so the content is on disk before a
  // provider opens the file. An existing file is replaced, which the tests use to change a
  // resource.
  std::ofstream(path, std::ios::binary) << content;
}

// Reads a resource through a provider; an error comes back as "error: <message>".
std::string ContentOf(Resources& resources, const std::string& name) {
  auto stream = resources.OpenResource(name);
  // Turning the error into text lets one EXPECT_EQ cover success and failure alike.
  if (!stream) return "error: " + stream.error().Message;
  return Slurp(**stream);
}

// A provider over a real folder that counts its opens and enters its name in `released`
// when it goes, after calling OnRelease.
class RecordingResources final : public Resources {
 public:
  // The folder need not exist yet, as nothing is opened here. `released` is not owned and must
  // outlive the provider.
  RecordingResources(std::string folder, std::vector<std::string>* released,
                     std::string name = "source")
      : folder_(
            std::make_unique<PathResources>(std::make_unique<OSResources>(), std::move(folder))),
        released_(released),
        name_(std::move(name)) {}
  ~RecordingResources() override {
    // Runs in the destructor's body, while the members still exist, so the hook sees the world as
    // it is just before this provider is gone.
    if (OnRelease) OnRelease();
    released_->push_back(name_);
  }

  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override {
    // Counted before the attempt, so a failed open counts too.
    ++Opens;
    return folder_->OpenResource(name);
  }

  int Opens = 0;
  // Left empty, it is skipped by the destructor.
  std::function<void()> OnRelease;

 private:
  std::unique_ptr<Resources> folder_;
  std::vector<std::string>* released_;
  std::string name_;
};

class ResourcesTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. disk_ and store_ are only paths: the
  // folders appear with the first WriteFile below them, so a test that writes nothing there works
  // with missing folders.
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("resources_test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
    disk_ = dir_.FilePath("disk");
    store_ = dir_.FilePath("store");
  }
  // Runs after the test body has returned, when the providers it held as locals are already
  // destroyed.
  void TearDown() override { ASSERT_TRUE(dir_.Close()); }

  Dir dir_;
  std::string disk_;
  std::string store_;
  std::vector<std::string> released_;
};

TEST_F(ResourcesTest, OSResourcesOpenAndFetchRealFiles) {
  WriteFile(dir_.FilePath("textures.txt"), "cube = images/cube.png\n");
  OSResources os;
  EXPECT_EQ(ContentOf(os, dir_.FilePath("textures.txt")), "cube = images/cube.png\n");
  EXPECT_EQ(os.FetchResource(dir_.FilePath("textures.txt")), dir_.FilePath("textures.txt"));

  std::string missing = dir_.FilePath("missing.png");
  EXPECT_EQ(ContentOf(os, missing),
            "error: open " + missing + ": " + native::ReasonText(native::Reason::Missing));
  ASSERT_FALSE(os.FetchResource(missing));
  // Only the path is looked for, because the rest of the message may be the system's own wording.
  EXPECT_NE(os.FetchResource(missing).error().Message.find(missing), std::string::npos);
  EXPECT_TRUE(ContentOf(os, dir_.Path()).starts_with("error: ")) << "a folder is no resource";
}

// 32 MiB is the most a resource file may hold: a file of exactly that opens, one byte more
// is refused naming the file.
TEST_F(ResourcesTest, OSResourcesOpenFilesUpTo32MiB) {
  const std::string path = dir_.FilePath("huge.png");
  // 32 << 20 is 33554432, the number the refusal must quote.
  constexpr std::uintmax_t kMost = std::uintmax_t{32} << 20;
  OSResources os;
  for (const std::uintmax_t size : {kMost, kMost + 1}) {
    // resize_file needs an existing file, so an empty one is made first; on the second pass this
    // also cuts the 32 MiB file back to nothing.
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, size);
    auto stream = os.OpenResource(path);
    if (size == kMost) {
      EXPECT_TRUE(stream) << stream.error().Message;
    } else {
      ASSERT_FALSE(stream);
      EXPECT_EQ(stream.error().Message, path + ": larger than 33554432 bytes");
    }
  }
}

TEST_F(ResourcesTest, PathResourcesOpenInsideTheirFolder) {
  WriteFile(dir_.FilePath("resources/fonts/FiraMono-Regular.ttf"), "font bytes");
  // The same name beside the folder, with other content, so that an open that escaped would show
  // as "outside" and not as a missing file.
  WriteFile(dir_.FilePath("fonts/FiraMono-Regular.ttf"), "outside");
  auto resources =
      std::make_unique<PathResources>(std::make_unique<OSResources>(), dir_.FilePath("resources"));
  EXPECT_EQ(ContentOf(*resources, "fonts/FiraMono-Regular.ttf"), "font bytes");
  // A "." step and a doubled slash do not leave the folder, so such a name is accepted.
  EXPECT_EQ(ContentOf(*resources, "./fonts//FiraMono-Regular.ttf"), "font bytes");
  // Names that would leave the folder are refused, naming them, whatever lies there.
  for (std::string outside : {"../fonts/FiraMono-Regular.ttf", "/fonts/FiraMono-Regular.ttf",
                              "fonts/../../fonts/FiraMono-Regular.ttf"}) {
    // In the third name the first ".." only undoes "fonts" and the second one climbs out, so a
    // name need not begin with ".." to be refused.
    EXPECT_EQ(ContentOf(*resources, outside),
              "error: name '" + outside + "' refused: " +
                  (outside[0] == '/' ? "it is absolute" : "it climbs out of its folder"));
  }
}

TEST_F(ResourcesTest, PathResourcesReleaseTheirSource) {
  { PathResources resources(std::make_unique<RecordingResources>(disk_, &released_), "x"); }
  // One entry means that the source was released, and released once.
  EXPECT_EQ(released_, std::vector<std::string>{"source"});
}

TEST_F(ResourcesTest, FallbackChainPrefersTheFirstProvider) {
  WriteFile(disk_ + "/images/star.png", "from disk");
  WriteFile(store_ + "/images/star.png", "built in");
  WriteFile(store_ + "/textures.txt", "built-in list");
  auto chain =
      std::make_unique<FallbackResources>(std::make_unique<RecordingResources>(disk_, &released_),
                                          std::make_unique<RecordingResources>(store_, &released_));
  // The three names exist in both folders, only in the store, and in neither. For the last one the
  // error must carry the store's path, as the fallback is asked last, and its reason is a missing
  // folder because store_ has no "fonts".
  struct Case {
    std::string Name, Content;
  } cases[] = {
      {"images/star.png", "from disk"},
      {"textures.txt", "built-in list"},
      {"fonts/none.ttf", "error: open " + JoinPath(store_, "fonts/none.ttf") + ": " +
                             native::ReasonText(native::Reason::MissingFolder)},
  };
  for (const Case& c : cases) EXPECT_EQ(ContentOf(*chain, c.Name), c.Content) << c.Name;
}

// A name that would leave the resources' folder is refused once, by the chain: neither
// provider is asked for it, so a fallback that opens anything (the built-in store, or
// whatever replaces it) never serves it.
TEST_F(ResourcesTest, FallbackChainAsksNoProviderForARefusedName) {
  auto first = std::make_unique<RecordingResources>(disk_, &released_);
  auto second = std::make_unique<RecordingResources>(store_, &released_);
  // Ownership moves into the chain below; these pointers stay valid as long as the chain lives,
  // which is to the end of the test.
  RecordingResources* firstSeen = first.get();
  RecordingResources* secondSeen = second.get();
  FallbackResources chain(std::move(first), std::move(second));
  // The first name would lead back into disk_ itself, yet it is refused: the form of the name
  // decides, not where it ends up.
  for (std::string refused : {"../disk/images/star.png", "/etc/passwd"}) {
    EXPECT_TRUE(ContentOf(chain, refused).starts_with("error: name '" + refused + "' refused"))
        << ContentOf(chain, refused);
  }
  // The message alone could not tell who refused, since the PathResources inside each recorder
  // checks names as well; the counts can.
  EXPECT_EQ(firstSeen->Opens, 0);
  EXPECT_EQ(secondSeen->Opens, 0);
}

TEST_F(ResourcesTest, FallbackChainReleasesBothTheFirstOneFirst) {
  {
    FallbackResources chain(std::make_unique<RecordingResources>(disk_, &released_, "first"),
                            std::make_unique<RecordingResources>(store_, &released_, "fallback"));
  }
  // Members are destroyed in reverse order of declaration, so this fails if fallback_ and
  // resources_ are swapped in the class.
  EXPECT_EQ(released_, (std::vector<std::string>{"first", "fallback"}));
}

class CopyResourcesTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    WriteFile(store_ + "/fonts/FiraMono-Regular.ttf", "font v1");
  }

  // Keeps a plain pointer to the source before handing it over. SourceOpens and Source may be used
  // only while the returned provider lives, and a further call makes them refer to the new source.
  // Null is returned if the copy folder cannot be made.
  std::unique_ptr<CopyResources> CopyOfStore(CopyResources::Opens opens) {
    auto source = std::make_unique<RecordingResources>(store_, &released_);
    source_ = source.get();
    auto made = CopyResources::Create("resources_test_copy", std::move(source), opens);
    EXPECT_TRUE(made) << made.error().Message;
    return made ? std::move(*made) : nullptr;
  }
  int SourceOpens() const { return source_->Opens; }
  RecordingResources& Source() { return *source_; }

 private:
  RecordingResources* source_ = nullptr;
};

TEST_F(CopyResourcesTest, FetchCopiesAResourceOnceIntoItsOwnFolder) {
  auto copy = CopyOfStore(CopyResources::Opens::FromSource);
  Result<std::string> path = copy->FetchResource("fonts/FiraMono-Regular.ttf");
  ASSERT_TRUE(path) << path.error().Message;
  // The copy lies at <folder>/fonts/FiraMono-Regular.ttf, so two steps up give the folder whose
  // name starts with the prefix.
  EXPECT_TRUE(fs::path(*path).parent_path().parent_path().filename().string().starts_with(
      "resources_test_copy"));
  EXPECT_EQ(ReadFile(*path), "font v1");

  WriteFile(store_ + "/fonts/FiraMono-Regular.ttf", "font v2");
  EXPECT_EQ(copy->FetchResource("fonts/FiraMono-Regular.ttf"), *path);
  EXPECT_EQ(ReadFile(*path), "font v1") << "later changes of the source are not seen";
  // The second fetch finds the copy in place and returns before it reaches the source.
  EXPECT_EQ(SourceOpens(), 1);
}

TEST_F(CopyResourcesTest, AFailedFetchLeavesNoCopyAndIsTriedAgain) {
  auto copy = CopyOfStore(CopyResources::Opens::FromSource);
  // The source's open fails before anything is written, so no file is left that the next fetch
  // could take for a finished copy.
  EXPECT_FALSE(copy->FetchResource("fonts/Missing.ttf"));
  WriteFile(store_ + "/fonts/Missing.ttf", "now there");
  Result<std::string> path = copy->FetchResource("fonts/Missing.ttf");
  ASSERT_TRUE(path);
  EXPECT_EQ(ReadFile(*path), "now there");
  // One failed open and one that succeeded.
  EXPECT_EQ(SourceOpens(), 2);
}

TEST_F(CopyResourcesTest, OpenStreamsFromTheSourceUnlessCopyingIsRequired) {
  for (CopyResources::Opens opens :
       {CopyResources::Opens::FromSource, CopyResources::Opens::FromCopy}) {
    const bool mustCopy = opens == CopyResources::Opens::FromCopy;
    auto copy = CopyOfStore(opens);
    EXPECT_EQ(ContentOf(*copy, "fonts/FiraMono-Regular.ttf"), "font v1");
    // Tells the two modes apart: a stream from the source shows the new content, while a copy made
    // by the first open still holds "font v1".
    WriteFile(store_ + "/fonts/FiraMono-Regular.ttf", "font v2");
    EXPECT_EQ(ContentOf(*copy, "fonts/FiraMono-Regular.ttf"), mustCopy ? "font v1" : "font v2");
    EXPECT_EQ(SourceOpens(), mustCopy ? 1 : 2) << "with mustCopy " << mustCopy;
    // Destroys the source too, so its opens have to be read before this line.
    copy.reset();
    // Puts the first content back for the next mode.
    WriteFile(store_ + "/fonts/FiraMono-Regular.ttf", "font v1");
  }
}

// The folder of the copies, found from a fetched copy.
std::string CopyFolder(CopyResources& copy) {
  // Fetching makes the copy if there is none, so the folder has something in it when a test drops
  // the provider.
  std::string path = copy.FetchResource("fonts/FiraMono-Regular.ttf").value();
  return fs::path(path).parent_path().parent_path().string();
}

// A provider dropped removes its folder from the system's temporary folder, and only then
// releases its source.
TEST_F(CopyResourcesTest, ADroppedProviderLeavesNoFolderAndThenReleasesTheSource) {
  auto copy = CopyOfStore(CopyResources::Opens::FromSource);
  std::string folder = CopyFolder(*copy);
  // (The system's temporary folder may end with a separator.)
  ASSERT_EQ(fs::path(folder).parent_path(), (fs::temp_directory_path() / "x").parent_path());
  ASSERT_TRUE(fs::is_regular_file(fs::path(folder) / "fonts" / "FiraMono-Regular.ttf"));
  // Stays empty if the source is never released, which the last check tells apart from false.
  std::optional<bool> folderWhenReleased;
  // Captures locals by reference, so the provider must be dropped before they go out of scope; the
  // reset follows at once.
  Source().OnRelease = [&] { folderWhenReleased = fs::exists(folder); };
  copy.reset();
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(released_, std::vector<std::string>{"source"});
  EXPECT_EQ(folderWhenReleased, false) << "the folder goes first";
}

TEST_F(CopyResourcesTest, ATemporaryFolderThatCannotBeMadeIsTheError) {
  // This path is never created, so there is no place for the copy folder.
  ScopedEnv missingTmp(hexaloo_testing::kTempHome, dir_.FilePath("missing"));
  auto made = CopyResources::Create("sdlui", std::make_unique<OSResources>(),
                                    CopyResources::Opens::FromSource);
  EXPECT_FALSE(made);
}

}  // namespace
}  // namespace ulmix::ui
