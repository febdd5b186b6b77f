/*
 * Claims a data directory in this process, then starts the game program on the same directory and
 * checks that it refuses: exit code 2, a message on stderr and an untouched prefs file. RunGame
 * starts the child with a windowless environment, gathers its stderr through a pipe and then
 * collects its exit code. The claim has to be held until the child has ended, and is dropped
 * before the directory is removed.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    // Stays -1 if the pipe or the spawn fails or a signal ends the child, which no exit code can
    // be mistaken for, as those run from 0 to 255.
    int status = -1;
    std::string err;
};

// The game program itself, with no display to open a message box on, so none waits for a click.
GameRun RunGame(const std::vector<std::string>& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
            !entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER="))
            env.push_back(entry);
    }
    env.push_back("SDL_VIDEODRIVER=offscreen");
    env.push_back("SDL_AUDIODRIVER=dummy");
    const std::string program = std::string(TORVANE_BINARY_DIR) + "/torvane";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers lead into the given strings, so argv and env must stay alive and unchanged
    // until the spawn. The null at the end marks where each list stops.
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (auto& s : strings)
            out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    };
    auto argp = pointers(argv);
    auto envp = pointers(env);

    GameRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end, or the read loop would never see the end of the
    // file after the child exits.
    close(pipeFds[1]);
    if (spawned == 0) {
        char buf[4096];
        // Reads to the end before waiting: a child that writes more than the pipe holds would
        // block, and waitpid would then never return.
        for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
            run.err.append(buf, static_cast<std::size_t>(n));
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    close(pipeFds[0]);
    return run;
}

TEST(SecondInstanceTest, SaysTheGameIsRunningExitsWithTwoAndTouchesNothing) {
    std::string pattern = (fs::temp_directory_path() / "second-instance-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name from here on.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    const fs::path file = engine::PrefsFileIn(dir);

    auto running = engine::Prefs::OpenClaimed(file);
    ASSERT_TRUE(running);
    running->SetInt("currentRank", 9);
    // Written out now, so that the file exists and has a settled time to compare with after the
    // child's run.
    running->Flush();
    const auto before = fs::last_write_time(file);

    // --frames: were the claim ignored, the game would stop by itself and save.
    const GameRun second = RunGame({"--data-dir", dir.string(), "--frames", "2"});
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("already running with the data directory " + dir.string()),
              std::string::npos)
        << second.err;
    EXPECT_EQ(fs::last_write_time(file), before);
    EXPECT_EQ(engine::Prefs::OpenFile(file)->GetInt("currentRank"), 9);

    running.reset();
    fs::remove_all(dir);
}

}  // namespace
