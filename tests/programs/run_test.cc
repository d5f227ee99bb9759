// The run script, on a project that takes no time to build.
#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace varno {
namespace {

TEST(RunScript, BuildsAMovedOrCopiedFolderFromItsOwnSources) {
  for (const std::string command : {"mv", "cp -a"}) {
    const ScratchFolder folder;
    folder.write("old/CMakeLists.txt",
                 "cmake_minimum_required(VERSION 3.20)\nproject(tiny NONE)\n"
                 "add_custom_target(copy ALL cp ${PROJECT_SOURCE_DIR}/source built VERBATIM)\n");
    folder.write("old/source", "old");
    folder.shell("cp -r '" SOURCE_FOLDER "/run' '" SOURCE_FOLDER "/batch' old && old/run build");
    ASSERT_EQ(folder.read("old/build/built"), "old");

    // CMake's cache holds the absolute path of the source folder. After cp -a that folder still
    // exists and still says old, so a build that reused the cache would succeed with the wrong
    // source; after mv the path leads nowhere.
    folder.shell(command + " old new");
    folder.write("new/source", "new");
    const std::string said = folder.shell("new/run build");
    EXPECT_EQ(folder.read("new/build/built"), "new") << command << '\n' << said;
  }
}

}  // namespace
}  // namespace varno
