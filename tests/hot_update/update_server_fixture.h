#pragma once
// A hot-update test with an update server on loopback: version lists and files are published by hand
// under the server's base address "/upd", laid out as a real update server lays them out.

#include <string>
#include <vector>

#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/game_version.h"
#include "hot_update_fixture.h"
#include "platform/scenix/web_request_test_server.h"

struct ListedFile {
  std::string name;
  std::string content;
};

class UpdateServerTest : public HotUpdateTest {
 protected:
  void SetUp() override {
    HotUpdateTest::SetUp();
    HotUpdate::GameVersion::_updateVersionHost = base;
  }
  void TearDown() override {
    HotUpdate::GameVersion::_updateVersionHost.clear();
    HotUpdateTest::TearDown();
  }

  static std::string Md5(const std::string& content) { return GF::Utils::FileUtils::md5(content); }
  static std::string Gzip(const std::string& text) {
    GF::Utils::Bytes zipped = GF::Utils::FileUtils::Zip(text);
    return {zipped.begin(), zipped.end()};
  }
  static std::string Line(const ListedFile& file) {
    return file.name + "=" + Md5(file.content) + "=" + std::to_string(file.content.size());
  }
  static std::string ListText(const std::vector<ListedFile>& files) {
    std::string text;
    for (const ListedFile& file : files) text += (text.empty() ? "" : "\n") + Line(file);
    return text;
  }

  // The server path of `version`'s list, and of one of its files.
  std::string ListPath(const std::string& version) const {
    return "/upd/" + version.substr(0, version.find('.')) + "/" + ResPathMgr::BundlePathRelative() +
           "version_list." + version;
  }
  static std::string FilePath(const std::string& version, const ListedFile& file) {
    return "/upd/" + version.substr(0, version.find('.')) + "/" + file.name + "." + Md5(file.content);
  }

  // Serves the list of `version` and every listed file.
  void Publish(const std::string& version, const std::vector<ListedFile>& files) {
    server.Serve(ListPath(version), Gzip(ListText(files)));
    for (const ListedFile& file : files) server.Serve(FilePath(version, file), file.content);
  }
  // The package's own list and files.
  void Package(const std::string& version, const std::vector<ListedFile>& files) {
    Put("game/Assets/StreamingAssets/version.txt", version);
    Put("game/Assets/StreamingAssets/" + ResPathMgr::BundlePathRelative() + "version_list", Gzip(ListText(files)));
    for (const ListedFile& file : files) Put("game/Assets/StreamingAssets/" + file.name, file.content);
  }

  TestHttpServer server;
  std::string base = server.Url("/upd");
};
