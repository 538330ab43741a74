/*
 * Tests the loading of pictures from addresses, and the cache on disk behind it, against a server
 * on this machine. Pictures are made with SDL, served, and loaded through a client that answers in
 * a later frame, so the helper steps the engine in real time until the answer comes. A new client
 * on the same folder stands for the next run. The cache tests work without a server and fill the
 * folder by hand with old files, links and other things that are not the cache's own.
 */
#include "host/services/local_images.h"

#include <SDL_image.h>

#include <filesystem>

#include "host/files/temporary_folder.h"
#include "host/services/picture_header.h"
#include "support/failed_allocations.h"
#include "support/harness.h"
#include "support/impostors.h"
#include "support/loopback_server.h"

namespace recollect {
namespace {

class LocalImagesTest : public EngineTest {
 protected:
  LocalImagesTest() { Reinstall(); }
  ~LocalImagesTest() override { client.reset(); }

  void Reinstall(double maxSeconds = 20) {
    // emplace destroys the earlier client first, so the new one knows of past downloads only what
    // the folder holds.
    client.emplace(host(), LocalClientOptions{.dataFolder = std::make_shared<Folder>(folder.path()),
                                              .maxDownloadSeconds = maxSeconds});
  }

  // Goes through a file named "picture" in the data folder. The last one made stays there, and one
  // test uses it as a local address that must be refused.
  std::string FileOf(int width, int height, bool jpeg = false) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    const std::string path = folder.path() + "/picture";
    EXPECT_EQ(jpeg ? IMG_SaveJPG(surface, path.c_str(), 80) : IMG_SavePNG(surface, path.c_str()),
              0);
    SDL_FreeSurface(surface);
    std::string file;
    EXPECT_FALSE(Folder(folder.path()).Read("picture", file));
    return file;
  }

  /// The size of the sprite that the address gives.
  std::optional<Vec2> Load(const std::string& url) {
    std::optional<std::string> sprite;
    client->Load(url, [&](const std::string& name) { sprite = name; });
    EXPECT_FALSE(sprite) << "answered inside the call";
    EXPECT_TRUE(StepUntilInRealTime(*this, [&] { return sprite.has_value(); }));
    // A failure is answered with an empty name, which has no sprite and so no size. The result is
    // then empty and counts as false.
    return host().assets().SpriteSize(sprite.value_or(""));
  }

  TemporaryFolder folder;
  LoopbackServer server;
  std::optional<LocalImages> client;
};

TEST_F(LocalImagesTest, BothFormatsLoadAndALargePictureIsKeptSmaller) {
  EXPECT_EQ(Load(server.Serve("/a", {FileOf(30, 20)})), Vec2(30, 20));
  // The sizes fit a box of 1024 by 512 with the proportions kept: 2048 x 1000 is halved. Below, 1
  // x 2048 is quartered, and its width stays at 1 rather than falling to 0.
  EXPECT_EQ(Load(server.Serve("/b", {FileOf(2048, 1000, true)})), Vec2(1024, 500));
  EXPECT_EQ(Load(server.Serve("/c", {FileOf(1, 2048)})), Vec2(1, 512));
  // The count is 300 * 7.
  EXPECT_EQ(DeclaredPixelCount(FileOf(300, 7, true)), 2100u);
}

TEST_F(LocalImagesTest, OneDownloadServesEveryAskerAndTheNextRun) {
  // Used as a file name, this address would lead out of the cache folder.
  const std::string url = server.Serve("/a?../../x", {FileOf(8, 8)});
  int answers = 0;
  // All three ask before a frame has passed, so they and the Load after them wait for the same
  // download.
  for (int i = 0; i < 3; ++i)
    client->Load(url, [&](const std::string& name) { answers += !name.empty(); });
  EXPECT_TRUE(Load(url));
  EXPECT_EQ(answers, 3);
  EXPECT_TRUE(Load(url));
  Reinstall();
  EXPECT_TRUE(Load(url));
  EXPECT_EQ(server.Requests("/a?../../x"), 1);

  // Damages the cached file, so the next client can't use it and has to get the picture from the
  // server.
  ASSERT_FALSE(Folder(folder.path() + "/images").Write(DownloadCache::NameOf(url), "damaged"));
  Reinstall();
  EXPECT_TRUE(Load(url));
}

TEST_F(LocalImagesTest, WhatIsNotASanePictureFails) {
  const std::string png = FileOf(64, 64);
  // This is a real picture, so only the kind of address can be the reason to refuse it, given
  // directly or through a redirect.
  const std::string local = "file://" + folder.path() + "/picture";
  for (const std::string& url :
       {server.UrlOf("/missing"), server.Serve("/empty", {}), server.Serve("/page", {"<html>"}),
        server.Serve("/cut", {png.substr(0, 40)}),
        server.Serve("/jpeg", {std::string("\xFF\xD8\xFF\xE0\0\0", 6)}),
        server.Serve("/endless", {.body = png + std::string(65536, ' '), .endless = true}),
        server.Serve("/escape", {.status = 302, .location = local}), local}) {
    EXPECT_FALSE(Load(url)) << url;
  }
  // The file is a proper JPEG, but 4200 * 4200 is over 17 million pixels.
  EXPECT_FALSE(Load(server.Serve("/enormous", {FileOf(4200, 4200, true)})));
  // Nothing that failed was put in the cache.
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/images"));
  Reinstall(0.05);
  EXPECT_FALSE(Load(server.Serve("/slow", {.held = true})));
}

TEST_F(LocalImagesTest, ABrokenPngPrintsNothingOfItsOwn) {
  const std::string png = FileOf(64, 64);
  testing::internal::CaptureStderr();
  // Half a file passes as a PNG at its start and breaks off while it is decoded, where libpng
  // would by default print a message.
  EXPECT_FALSE(DecodePicture(png.substr(0, png.size() / 2)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LocalImagesTest, AFailureIsNotAskedForAgainUntilSomeTimeHasPassed) {
  EXPECT_FALSE(Load(server.UrlOf("/a")));
  const std::string url = server.Serve("/a", {FileOf(8, 8)});
  // The picture is there by now, but the earlier failure still stands. Only after the 31 seconds
  // below is the server asked again.
  EXPECT_FALSE(Load(url));
  Skip(31);
  EXPECT_TRUE(Load(url));
}

TEST_F(LocalImagesTest, WithoutMemoryForADownloadItFailsForNowAndTheNextTryLoadsIt) {
  // 2400 x 1600 pixels take 15 MB, more than their file.
  const std::string picture = server.Serve("/picture", {FileOf(2400, 1600)});
  // The blanks after the picture make a body of more than 3 MB, so this one already fails while it
  // is downloaded. The one above fails only when it is decoded, as the two log lines show.
  const std::string large = server.Serve("/large", {FileOf(40, 40) + std::string(3 << 20, ' ')});
  {
    const FailedAllocations failing(std::size_t{2} << 20, FailedAllocations::On::OtherThreads);
    EXPECT_FALSE(Load(picture));
    EXPECT_FALSE(Load(large));
    EXPECT_GT(failing.failures(), 1);
  }
  EXPECT_TRUE(Logged(LogLevel::Warning, "No memory to decode the picture at " + picture));
  EXPECT_TRUE(Logged(fmt::format("No picture at {}: Out of memory", large)));
  Skip(31);
  // Shrunk to a height of 512, a factor of 0.32: 2400 becomes 768.
  EXPECT_EQ(Load(picture), Vec2(768, 512));
  EXPECT_EQ(Load(large), Vec2(40, 40));
}

TEST(DownloadCacheTest, WhatWasUsedLongestAgoMakesRoomAndNothingElseIsCountedOrRemoved) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const std::string images = folder.path() + "/images";
  // Two entries of 10 bytes fit into 25 and a third doesn't, so exactly one has to go.
  DownloadCache cache(std::make_shared<Folder>(folder.path()), "images", 25, 25);
  // The first entry is dated 8 hours ago and the second 7, so by the time of writing alone "old
  // but used" would go first.
  auto written = fs::file_time_type::clock::now() - std::chrono::hours(9);
  for (const char* url : {"old but used", "old"}) {
    cache.Write(url, "0123456789");
    fs::last_write_time(images + "/" + DownloadCache::NameOf(url),
                        written += std::chrono::hours(1));
  }
  // Older and larger than the budget, but not the cache's own: one of another name, and one at an
  // entry's name with a second name elsewhere.
  const std::string foreign = images + "/someone's";
  const std::string shared = images + "/" + DownloadCache::NameOf("shared");
  ASSERT_FALSE(Folder(folder.path()).Write("elsewhere", std::string(30, 'x')));
  fs::copy_file(folder.path() + "/elsewhere", foreign);
  fs::create_hard_link(folder.path() + "/elsewhere", shared);
  for (const std::string& path : {foreign, shared}) {
    // Twelve hours old and 30 bytes each: if they counted, they would go first, and the budget
    // would be exceeded without any entry.
    fs::last_write_time(path, written - std::chrono::hours(5));
  }

  // Reading renews the entry's time, which leaves "old" as the one used longest ago.
  EXPECT_TRUE(cache.Read("old but used"));
  cache.Write("new", "0123456789");
  EXPECT_FALSE(cache.Read("old"));
  EXPECT_TRUE(cache.Read("old but used") && cache.Read("new"));
  EXPECT_FALSE(cache.Read("shared")) << "a file with a second name";
  for (const std::string& path : {foreign, shared}) {
    std::error_code error;
    EXPECT_EQ(fs::file_size(path, error), 30) << path;
    EXPECT_EQ(fs::last_write_time(path, error), written - std::chrono::hours(5)) << path;
  }
}

TEST(DownloadCacheTest, WhatIsNotAFileOfItsOwnIsNeitherReadNorWrittenThrough) {
  namespace fs = std::filesystem;
  // The alarm ends the whole process if it isn't cancelled at the end of the test.
  alarm(60);  // A read that waits for a writer would otherwise hang the tests.
  const TemporaryFolder folder;
  const std::string cached = folder.path() + "/images";
  const std::string elsewhere = folder.path() + "/elsewhere/file";
  const std::string name = DownloadCache::NameOf("url");
  // The empty name plants the impostor in place of the cache folder itself, the last one at the
  // draft's name.
  for (const std::string& planted : {std::string(), name, name + ".new"}) {
    for (const Impostor impostor : EveryImpostor()) {
      SCOPED_TRACE(fmt::format("{} at images/{}", NameOf(impostor), planted));
      fs::remove_all(folder.path());
      fs::create_directories(cached);
      fs::create_directory(fs::path(elsewhere).parent_path());
      ASSERT_FALSE(Folder(fs::path(elsewhere).parent_path()).Write("file", "not the game's"));
      Plant(impostor, planted.empty() ? cached : cached + "/" + planted, elsewhere);
      DownloadCache cache(std::make_shared<Folder>(folder.path()), "images", 1000, 1000);
      const bool atTheEntry = planted == name;
      if (atTheEntry || planted.empty()) {
        // Only a plain file at the entry's own name may be read.
        EXPECT_EQ(cache.Read("url").has_value(), atTheEntry && impostor == Impostor::File);
      }
      // Nothing takes the place of a folder, so the download is not kept.
      const bool kept =
          !atTheEntry || (impostor != Impostor::Folder && impostor != Impostor::FullFolder);
      cache.Write("url", "picture");
      EXPECT_EQ(cache.Read("url"), kept ? std::optional<std::string>("picture") : std::nullopt);
      // symlink_status doesn't follow links, so a link left in place of the cache folder fails
      // here.
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(cached)));
      std::string untouched;
      EXPECT_FALSE(Folder(fs::path(elsewhere).parent_path()).Read("file", untouched));
      EXPECT_EQ(untouched, "not the game's");
      // Still a single file, so nothing was written into the other folder under a new name either.
      EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(elsewhere).parent_path()),
                              fs::directory_iterator()),
                1);
    }
  }
  alarm(0);
}

}  // namespace

}  // namespace recollect
