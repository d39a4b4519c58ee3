/*
 * Checks the path helpers, first as plain text functions and then against the files of the running
 * program. The text tests are tables of an input and its expected result, covering separators,
 * joining, splitting and dots. The module tests take the true location from /proc/self/exe or from
 * a library copied for the purpose, and ask the helpers for the same directory.
 */
#include "support/paths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/module_location.h"
#include "tests/scratch_directory.h"

namespace support {
namespace {

namespace fs = std::filesystem;

struct rewriting {
  std::string from, to;
};

// The library's own settings are judged by this system's rule; the compiler's sources by any.
TEST(Paths, TellsAbsolutePaths) {
  // A colon in second place is enough for an absolute path, with or without a separator behind it.
  // A single leading backslash is not, and only '/' makes a path rooted.
  const struct {
    std::string_view path;
    bool absolute, rooted;
  } cases[] = {{"/a", true, true},     {"a:b", true, false},  {R"(\\h\a)", true, false},
               {"c:\\a", true, false}, {"a/b", false, false}, {"", false, false},
               {R"(\a)", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(is_absolute_path(c.path), c.absolute) << c.path;
    EXPECT_EQ(is_rooted_path(c.path), c.rooted) << c.path;
  }
}

TEST(Paths, NormalisesSeparators) {
  // Runs of separators shrink to one, except for a pair at the start, which stays. The result is
  // cut at 259 characters. "/tmp" gains a closing separator, "//a" does not.
  const rewriting cases[] = {{R"(a\b//c/)", "a/b/c/"},
                             {"/tmp", "/tmp/"},
                             {"///a", "//a"},
                             {R"(\\host\\a)", R"(\\host/a)"},
                             {"", ""},
                             {std::string(300, 'a'), std::string(259, 'a')}};
  for (const auto& c : cases) EXPECT_EQ(normalize_separators_str(c.from), c.to);
  std::string path = R"(\\a//b)";
  // The 3 agrees with the separators left in the result, two in front and one between the names;
  // the length would be 5.
  EXPECT_EQ(normalize_separators(path, '\\'), 3U);
  EXPECT_EQ(path, R"(\\a\b)");
}

TEST(Paths, JoinsUpToTheLimit) {
  EXPECT_EQ(path_join_str("/no/lib", "x.cfg"), "/no/lib/x.cfg");
  EXPECT_EQ(path_join_str("/no/lib/", "\\x.cfg"), "/no/lib/x.cfg");
  EXPECT_EQ(path_join_str("", "a//b"), "a/b");
  EXPECT_EQ(path_join_str("/", "tmp"), "/tmp/");

  std::string base(200, 'a');
  // 200 + 1 + 61 is 262 characters, which is refused; 261 still fits. The refusal leaves base as
  // it was, or the successful join below would not give the expected text.
  EXPECT_FALSE(path_join(base, std::string(61, 'b')));
  // The variant that returns the string has no flag to report the failure and throws instead.
  EXPECT_THROW(path_join_str(base, std::string(61, 'b')), std::logic_error);
  EXPECT_TRUE(path_join(base, std::string(60, 'b')));
  EXPECT_EQ(base, std::string(200, 'a') + '/' + std::string(60, 'b'));
}

TEST(Paths, TakesPathsApart) {
  // 402 characters, to show that taking a path apart has no such limit as normalising.
  const std::string deep = '/' + std::string(400, 'd') + '/';
  EXPECT_EQ(dir_of_path(deep + "b.cfg"), deep);
  EXPECT_EQ(dir_of_path("x.cfg"), "");
  EXPECT_EQ(dir_of_path("/tmp"), "/tmp/");
  EXPECT_EQ(file_name_of(deep + "a\\lib.so"), "lib.so");
  EXPECT_EQ(file_name_of("lib.so"), "lib.so");
  // A closing separator marks a directory, whose parent is one step up; for a file the step is
  // taken from the directory that holds it. Where there is nothing above, the path stays as it is.
  const rewriting parents[] = {{"/opt/x/lib/", "/opt/x/"},
                               {"/opt/x/lib.so", "/opt/"},
                               {"/", "/"},
                               {"a/b", "a/"},
                               {"b", "b"}};
  for (const auto& c : parents) EXPECT_EQ(parent_dir_of(c.from.c_str()), c.to);
}

TEST(Paths, ResolvesDots) {
  // An empty result means that ".." used up the names before it: "/a/../b" still has its root and
  // gives "/b", but "a/../b" has nothing left. Blanks around a name are trimmed in relative paths
  // only, and "c:x" counts as absolute here.
  const rewriting cases[] = {{"/a/./b/../c", "/a/c"},
                             {"a//b/", "a/b"},
                             {"../a", ""},
                             {"a/../b", ""},
                             {"/a/../b", "/b"},
                             {"/a/../../b", ""},
                             {"a/ b /c", "a/b/c"},
                             {"/a/ b /c", "/a/ b /c"},
                             {"/a/..", "/a/.."},
                             {"c:x/ y", "c:x/ y"},
                             {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(normalize_path(c.from), c.to) << c.from;
}

TEST(ModuleLocation, ResolvesPathsBesideTheModule) {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const std::string directory = program.parent_path().string() + '/';
  EXPECT_EQ(sp::get_bin_pathname(), directory);
  EXPECT_EQ(sp::get_bin_pathname("no such module"), "");
  EXPECT_EQ(parent_dir_of(nullptr), program.parent_path().parent_path().string() + '/');

  module_dir_holder holder;
  std::string path = "missing.cfg";
  // The path is rewritten to the place beside the module even though nothing exists there; only
  // the null result tells that it is missing.
  EXPECT_EQ(holder.resolve_module_path(path, path_kind::file), nullptr);
  EXPECT_EQ(path, directory + "missing.cfg");
  path = program.filename();
  EXPECT_STREQ(holder.resolve_module_path(path, path_kind::file), program.c_str());
  // The path now names the program, which exists but is a file, so asking for a directory fails.
  EXPECT_EQ(holder.resolve_module_path(path, path_kind::directory), nullptr);
}

TEST(ModuleLocation, FindsALibraryLoadedThroughARelativeLinkIntoALongPathWithBlanks) {
  const scratch_directory scratch;
  // Links are resolved up front, because the helpers answer with the real directory.
  const std::string root = fs::canonical(scratch.path());
  const std::string above = root + '/' + std::string(200, 'a') + '/';
  // Either name is short enough for the file system, but together they exceed the 259 characters
  // at which normalising cuts.
  const std::string home = above + "my libraries " + std::string(150, 'b') + '/';
  fs::create_directories(home);
  fs::copy_file(LOCATION_PROBE, home + "real.so");
  fs::create_symlink(home + "real.so", root + "/alias.so");

  const fs::path working_directory = fs::current_path();
  fs::current_path(root);
  void* library = dlopen("./alias.so", RTLD_NOW);
  // Changed back before the library is asked, so "./alias.so" no longer leads to it from the
  // working directory.
  fs::current_path(working_directory);
  ASSERT_NE(library, nullptr) << dlerror();

  using locator = void(std::string&, std::string&, std::string&, std::string&);
  std::string directory, parent, log_directory, file_name;
  // The cast is not checked by anything: the exported function must have exactly this signature.
  reinterpret_cast<locator*>(dlsym(library, "locate"))(directory, parent, log_directory, file_name);
  EXPECT_EQ(directory, home);
  EXPECT_EQ(parent, above);
  EXPECT_EQ(log_directory, home);
  // The file name is that of the link used for loading, while the directories come from the file
  // behind it.
  EXPECT_EQ(file_name, "alias.so");
  EXPECT_EQ(sp::get_bin_pathname("real.so"), home);
  dlclose(library);
}

}  // namespace
}  // namespace support
