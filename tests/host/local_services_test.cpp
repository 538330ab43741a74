/*
 * Tests the services that stand in for online ones on this machine: remote values, event logs, the
 * push token and the files they keep. Installing the clients anew on the same folder stands for
 * another launch, so what a test finds after it was kept on disk. Fetches are answered in later
 * frames, and the helpers step the engine until the answer arrives. The later tests make reads of
 * kept files fail, or make the files huge, and tell an error that passes, after which nothing may
 * be replaced, from content that can never be used.
 */
#include <fcntl.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundation/json.h"
#include "host/files/json_store.h"
#include "host/files/open_file.h"
#include "host/files/temporary_folder.h"
#include "host/services/download_cache.h"
#include "host/services/event_log.h"
#include "host/services/local_clients.h"
#include "support/harness.h"
#include "support/loopback_server.h"

namespace recollect {
namespace {

using testing::HasSubstr;

class LocalServicesTest : public EngineTest {
 protected:
  /// As at a new launch on the same data folder.
  Clients& Install(const std::string& remoteConfig = "", double maxSeconds = 20) {
    Launch();
    InstallLocalClients(host(),
                        {std::make_shared<Folder>(folder.path()), remoteConfig, maxSeconds});
    return host().clients();
  }

  FetchResult Fetch() {
    std::optional<FetchResult> result;
    host().clients().remoteConfig->FetchAndActivate([&](const FetchResult& r) { result = r; });
    EXPECT_FALSE(result) << "answered inside the call";
    EXPECT_TRUE(StepUntilInRealTime(*this, [&] { return result.has_value(); }));
    // Pending is what a caller sees if no answer came in time, so a comparison with Success or
    // Failure fails instead of reading an empty result.
    return result.value_or(FetchResult{FetchStatus::Pending});
  }

  std::string Value(std::string_view key) { return host().clients().remoteConfig->GetValue(key); }

  std::string Content(const std::string& name) {
    std::string content;
    EXPECT_FALSE(Folder(folder.path()).Read(name, content)) << name;
    return content;
  }

  TemporaryFolder folder;
  LoopbackServer server;
};

TEST_F(LocalServicesTest, ValuesComeFromTheBundleAFileOrAServer) {
  const std::string document = R"({"text": "hello", "nested": {"a": [1, 2]}})";
  host().assets().AddText("remote_config.json", document);
  std::ofstream(folder.path() + "/mine.json") << document;
  const std::string url = server.Serve("/values", {document});
  const std::string moved = server.Serve("/old", {.status = 302, .location = url});
  for (const std::string& source : {std::string(), folder.path() + "/mine.json", url, moved}) {
    SCOPED_TRACE(source);
    // Without this, the values kept from the source before would be there ahead of the fetch, and
    // the check for an empty text below would fail.
    std::filesystem::remove(folder.path() + "/remote_values.json");
    Install(source);
    EXPECT_EQ(Value("text"), "");
    EXPECT_EQ(Fetch().status, FetchStatus::Success);
    EXPECT_EQ(Value("text"), "hello");
    // A value that is not a text is given as compact JSON, without the blanks of the source.
    EXPECT_EQ(Value("nested"), R"({"a":[1,2]})");
    EXPECT_EQ(Value("absent"), "");
  }
}

TEST_F(LocalServicesTest, AFailedFetchSaysWhyAndKeepsTheLastGoodValues) {
  // The good values are kept in the folder, and each case below starts from them at its own
  // launch.
  Install(server.Serve("/good", {R"({"key": "good"})"}));
  ASSERT_EQ(Fetch().status, FetchStatus::Success);

  std::ofstream(folder.path() + "/secret.json") << R"({"key": "secret"})";
  // This server is gone by the end of the statement, so nothing listens at its address any more.
  const std::string refusing = LoopbackServer().UrlOf("/");
  const std::vector<std::pair<std::string, std::string>> cases{
      {refusing, "connect"},
      {server.Serve("/error", {R"({"key": "bad"})", 500}), "500"},
      {server.Serve("/rubbish", {"<html>"}), "not valid JSON"},
      {server.Serve("/list", {"[1]"}), "not a JSON object"},
      {server.Serve("/deep", {"{\"key\":" + std::string(100'000, '[')}), "too deeply"},
      {server.Serve("/endless", {.body = std::string(4096, ' '), .endless = true}), "too long"},
      {server.Serve("/circle", {.status = 302, .location = "/circle"}), "redirects"},
      {server.Serve("/file",
                    {.status = 302, .location = "file://" + folder.path() + "/secret.json"}),
       "protocol"},
      {folder.path() + "/absent.json", "No such file"},
      {"/dev/zero", "/dev/zero"},
  };
  for (const auto& [source, reason] : cases) {
    SCOPED_TRACE(source);
    Install(source);
    const FetchResult result = Fetch();
    EXPECT_EQ(result.status, FetchStatus::Failure);
    EXPECT_THAT(result.failureReason, HasSubstr(reason));
    EXPECT_EQ(Value("key"), "good");
  }
}

TEST_F(LocalServicesTest, FramesGoOnWhileTheServerIsSilent) {
  bool answered = false;
  Install(server.Serve("/slow", {.held = true}))
      .remoteConfig->FetchAndActivate([&](const FetchResult&) { answered = true; });
  // The frames below show something only once the request has reached the server and waits there.
  ASSERT_TRUE(StepUntilInRealTime(*this, [&] { return server.Requests("/slow") == 1; }));
  Step(5);
  EXPECT_FALSE(answered);
  // Serving the same path again gives the waiting request its answer.
  server.Serve("/slow", {R"({"key": "late"})"});
  ASSERT_TRUE(StepUntilInRealTime(*this, [&] { return answered; }));
  EXPECT_EQ(Value("key"), "late");

  Install(server.Serve("/never", {.held = true}), 0.05);
  EXPECT_THAT(Fetch().failureReason, HasSubstr("Timeout"));
}

TEST_F(LocalServicesTest, EachEventIsOneLineOfJson) {
  Clients& clients = Install();
  // A line break inside a value would split the line, so it is escaped, and the byte that is not
  // UTF-8 becomes U+FFFD.
  clients.analytics->LogEvent("won", {{"who", "a\n\"b\xff"}, {"score", 7}, {"time", 1.5}});
  clients.analytics->LogEvent("left", {});
  clients.attribution->ReportAdRevenue(
      {.platform = "P", .currency = "USD", .revenue = 0.25, .type = "BANNER"});
  EXPECT_EQ(Content("analytics.jsonl"), R"({"event":"won","parameters":{"who":"a\n\"b)"
                                        "\uFFFD"
                                        R"(","score":7,"time":1.5}})"
                                        "\n"
                                        R"({"event":"left","parameters":{}})"
                                        "\n");
  EXPECT_EQ(
      Content("attribution.jsonl"),
      R"({"event":"ad_revenue","parameters":{"platform":"P","currency":"USD","revenue":0.25,"ad_type":"BANNER"}})"
      "\n");
}

TEST_F(LocalServicesTest, AFullEventLogStartsAnew) {
  EventLog log(std::make_shared<Folder>(folder.path()), "log");
  for (const char* name : {"first", "second", "third"}) {
    // Each event takes a little over two fifths of the limit. Two fit, and the third would make
    // more than six fifths, so the first two move to log.1 and the third starts the new log.
    log.Append(name, {{"bulk", std::string(EventLog::kMaxBytes * 2 / 5, 'x')}});
  }
  EXPECT_NE(Content("log.1").find("second"), std::string::npos);
  EXPECT_EQ(Json::Parse(Content("log")).value_or(Json())["event"].AsString(), "third");
}

TEST_F(LocalServicesTest, ThePushTokenBelongsToTheInstallation) {
  const auto token = [&](int failures = 0) {
    std::optional<std::string> received;
    const FailedReads failing("push_token", EMFILE, failures);
    Install().push->RequestToken([&](const std::string& value) { received = value; });
    // The token is not delivered inside the call, so some frames have to pass first.
    StepFrames();
    return received;
  };
  const std::optional<std::string> first = token();
  EXPECT_NE(first.value_or(""), "");
  // The second launch reads the kept token. With the file removed, the next one has to make
  // another.
  EXPECT_EQ(token(), first);
  std::filesystem::remove(folder.path() + "/push_token");
  EXPECT_NE(token(), first);
}

/// What reading a file of ours may meet and get over a moment later.
constexpr int kPassingErrors[] = {EMFILE, ENFILE, ENOMEM, EIO, EACCES, EAGAIN};

TEST_F(LocalServicesTest, APassingErrorAtAnyKeptFileLosesNothing) {
  const std::string entry = DownloadCache::NameOf("url");
  std::filesystem::create_directory(folder.path() + "/images");
  Folder files(folder.path());
  const std::string token(32, 'a');
  // A read is tried again at once, so that only one that fails twice is felt.
  for (const int error : kPassingErrors) {
    for (const int failures : {1, 2}) {
      const std::string why = std::strerror(error);
      SCOPED_TRACE(fmt::format("{} reads fail with {}", failures, why));
      const bool felt = failures > 1;
      // All files are written anew in each round, since the round before has changed some of them.
      ASSERT_FALSE(files.Write("prefs.json", R"({"PC_Level_1": "1#100"})"));
      ASSERT_FALSE(files.Write("prefs.json.bak", R"({"PC_Level_1": "1#50"})"));
      ASSERT_FALSE(files.Write("remote_values.json", R"({"key": "kept"})"));
      ASSERT_FALSE(files.Write("push_token", token));
      ASSERT_FALSE(Folder(folder.path() + "/images").Write(entry, "picture"));

      {
        // The lambda ends the failures as soon as the store is built, so they meet only the reads
        // of its launch.
        const auto store = [&] {
          const FailedReads failing("prefs.json", error, failures);
          return JsonStore(std::make_shared<Folder>(folder.path()));
        }();
        EXPECT_EQ(store.GetString("PC_Level_1"), felt ? "1#50" : "1#100");
        EXPECT_EQ(
            Logged(LogLevel::Warning, "Cannot read prefs.json, which is kept as it is: " + why),
            felt);
      }
      EXPECT_EQ(Content("prefs.json"), R"({"PC_Level_1": "1#100"})");
      EXPECT_FALSE(files.Exists("prefs.json.damaged"));
      {
        // Now the file itself is damaged and the backup is the only source, so its passing error
        // is felt as an empty store.
        files.Write("prefs.json", "{");
        JsonStore store = [&] {
          const FailedReads failing("prefs.json.bak", error, failures);
          return JsonStore(std::make_shared<Folder>(folder.path()));
        }();
        EXPECT_EQ(store.GetString("PC_Level_1"), felt ? "" : "1#50");
        store.SetInt("won", 1);
        // The backup can be read again by now, and the save must join its level with the new value
        // instead of writing "won" alone.
        store.Save();
        const JsonStore next(std::make_shared<Folder>(folder.path()));
        EXPECT_EQ(next.GetString("PC_Level_1"), "1#50");
        EXPECT_EQ(next.GetInt("won"), 1);
        EXPECT_FALSE(files.Exists("prefs.json.bak.damaged"));
        // Otherwise the check above that nothing was set aside would fail in the next round.
        std::filesystem::remove(folder.path() + "/prefs.json.damaged");
      }
      {
        const FailedReads failing("remote_values.json", error, failures);
        Install();
        EXPECT_EQ(Value("key"), felt ? "" : "kept");
        EXPECT_EQ(Logged(LogLevel::Warning, "remote values kept in remote_values.json: " + why),
                  felt);
      }
      {
        std::optional<std::string> received;
        const FailedReads failing("push_token", error, failures);
        Install().push->RequestToken([&](const std::string& value) { received = value; });
        StepFrames();
        // A new token would replace the installation's own for good, so a felt error gives no
        // answer at all in this run.
        EXPECT_EQ(received, felt ? std::nullopt : std::optional(token)) << "no new token is made";
      }
      {
        const FailedReads failing(entry, error, failures);
        DownloadCache cache(std::make_shared<Folder>(folder.path()), "images", 1000, 1000);
        // A picture that can't be read counts as absent and may be fetched again, yet its file
        // stays, as the end of the round checks.
        EXPECT_EQ(cache.Read("url"), felt ? std::nullopt : std::optional<std::string>("picture"));
        EXPECT_EQ(Logged(LogLevel::Warning, "images/" + entry + ", which is fetched again: " + why),
                  felt);
      }
      EXPECT_EQ(Content("remote_values.json"), R"({"key": "kept"})");
      EXPECT_EQ(Content("push_token"), token);
      std::string picture;
      EXPECT_FALSE(Folder(folder.path() + "/images").Read(entry, picture));
      EXPECT_EQ(picture, "picture");
    }
  }
}

TEST_F(LocalServicesTest, AFileTooLargeForMemoryIsNeverRead) {
  // Zeros that take no room on the disk.
  constexpr off_t kHuge = off_t{8} << 30;
  const std::string entry = "images/" + DownloadCache::NameOf("url");
  std::filesystem::create_directory(folder.path() + "/images");
  for (const std::string& name : {std::string("prefs.json"), std::string("push_token"),
                                  std::string("remote_values.json"), entry}) {
    // ftruncate extends the file without writing to it. The descriptor closes at the end of each
    // turn, before anything reads the file.
    const Descriptor file(open((folder.path() + "/" + name).c_str(), O_WRONLY | O_CREAT, 0600));
    ASSERT_TRUE(file && ftruncate(*file, kHuge) == 0) << name;
  }
  Folder files(folder.path());
  ASSERT_FALSE(files.Write("prefs.json.bak", R"({"score": 1})"));
  // 8 << 30 is 8589934592 bytes, and each refusal must name that size.
  const std::string size = fmt::format("it is {} bytes, larger than it may be", kHuge);

  EXPECT_EQ(JsonStore(std::make_shared<Folder>(folder.path())).GetInt("score"), 1);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Setting prefs.json aside: " + size));
  EXPECT_TRUE(files.Exists("prefs.json.damaged"));

  std::string token;
  Install().push->RequestToken([&](const std::string& value) { token = value; });
  StepFrames();
  // Unlike a passing error, this size will not mend itself, so here a new token does take the
  // place of the file.
  EXPECT_EQ(token.size(), 32);
  EXPECT_EQ(Content("push_token"), token);
  EXPECT_TRUE(Logged(LogLevel::Warning, "in place of push_token: " + size));
  EXPECT_TRUE(Logged(LogLevel::Warning, "remote_values.json: " + size));

  // One limit is as large as the file, so it is the other, 1000 bytes, that refuses it.
  DownloadCache cache(std::make_shared<Folder>(folder.path()), "images", kHuge, 1000);
  EXPECT_EQ(cache.Read("url"), std::nullopt);
  EXPECT_TRUE(Logged(LogLevel::Warning, entry + ", which is fetched again: " + size));
}

}  // namespace
}  // namespace recollect
