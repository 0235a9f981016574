// The command line's speed. One stack case of the size a screening study runs (a 30 m
// stack, class D, every 100 m to 5 km, report written): in-process, and as a whole
// gasdisp-cli process net of what starting any process costs. Many cases in one call,
// with reports and without. And the report writer against a floor: a loop that only
// writes the same bytes to the same number of files.

#include "cli/cli_app.h"
#include "report/report_file.h"
#include "tests/support/recording_port.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace gasdisp {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBatchSize = 1000;

// Runs a program with its output thrown away; its wall time in seconds, or a negative
// number when it did not exit with status 0.
double spawnSeconds(const std::vector<std::string>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        waitpid(pid, &status, 0);
    }
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return std::chrono::duration<double>(end - start).count();
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A thousand stack cases like the single one, each a little different (class, wind,
// rate), in case files of their own, and folders for their reports.
struct BatchFiles {
    fs::path root = fs::temp_directory_path() / "gasdisp_bench_batch";
    std::vector<std::string> cases;

    BatchFiles() {
        fs::remove_all(root);
        fs::create_directories(root / "cases");
        fs::create_directories(root / "reports");
        const std::string peer = slurp(GASDISP_BENCH_CASE);
        for (std::size_t k = 0; k < kBatchSize; ++k) {
            std::string text = peer;
            auto replace = [&](const std::string& from, const std::string& to) {
                text.replace(text.find(from), from.size(), to);
            };
            replace("\"stability\": \"D\"",
                    "\"stability\": \"" + std::string(1, "ABCDEF"[k % 6]) + "\"");
            replace("\"wind_speed\": \"5\"",
                    "\"wind_speed\": \"" + std::to_string(2 + k % 7) + "\"");
            replace("\"rate\": \"100\"", "\"rate\": \"" + std::to_string(50 + k) + "\"");
            char name[32];
            std::snprintf(name, sizeof name, "case_%04zu.json", k);
            cases.push_back((root / "cases" / name).string());
            std::ofstream(cases.back(), std::ios::binary) << text;
        }
    }
    ~BatchFiles() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::vector<std::string> call(std::size_t count, bool reports) const {
        std::vector<std::string> argv{GASDISP_CLI};
        argv.insert(argv.end(), cases.begin(), cases.begin() + static_cast<long>(count));
        argv.insert(argv.end(), {"--report-dir", (root / "reports").string()});
        if (!reports) {
            argv.push_back("--no-report");
        }
        return argv;
    }
};

const BatchFiles& batchFiles() {
    static const BatchFiles files;
    return files;
}

void BM_PeerCaseInProcess(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "gasdisp_bench_peer";
    fs::create_directories(folder);
    const std::vector<std::string> args{GASDISP_BENCH_CASE, "--report-dir", folder.string()};
    for (auto _ : state) {
        std::ostringstream out, err;
        if (runCli(args, out, err) != kExitCompleted) {
            state.SkipWithError("the case did not complete");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PeerCaseInProcess)->Unit(benchmark::kMicrosecond);

// The same case as a whole gasdisp-cli process, started again and again as a script
// would; less BM_EmptyProcess, this is its time net of process start.
void BM_PeerCaseProcess(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "gasdisp_bench_peer_process";
    fs::create_directories(folder);
    const std::vector<std::string> cli{GASDISP_CLI, GASDISP_BENCH_CASE, "--report-dir",
                                       folder.string()};
    for (auto _ : state) {
        if (spawnSeconds(cli) < 0.0) {
            state.SkipWithError("the case did not complete");
            break;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PeerCaseProcess)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_EmptyProcess(benchmark::State& state) {
    const std::vector<std::string> empty{GASDISP_EMPTY_PROCESS};
    for (auto _ : state) {
        if (spawnSeconds(empty) < 0.0) {
            state.SkipWithError("the empty program failed");
            break;
        }
    }
}
BENCHMARK(BM_EmptyProcess)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One gasdisp-cli call with `count` case files, on as many threads as there are cores.
void BM_CasesInOneCall(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool reports = state.range(1) != 0;
    const std::vector<std::string> argv = batchFiles().call(count, reports);
    for (auto _ : state) {
        if (spawnSeconds(argv) < 0.0) {
            state.SkipWithError("the call failed");
            break;
        }
    }
    state.counters["per_case_us"] =
        benchmark::Counter(double(count) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_CasesInOneCall)
    ->ArgNames({"cases", "reports"})
    ->Args({200, 1})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The reports of the thousand-case call, as its writer gets them (their records) and as
// bytes, with the files they go to.
struct WrittenReports {
    fs::path root = fs::temp_directory_path() / "gasdisp_bench_writes";
    std::vector<fs::path> folders;
    std::vector<std::string> paths;
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> bytes;

    WrittenReports() {
        const BatchFiles& batch = batchFiles();
        spawnSeconds(batch.call(kBatchSize, true));
        for (std::size_t k = 0; k < kBatchSize; ++k) {
            const std::string name = fs::path(batch.cases[k]).stem().string();
            bytes.push_back(slurp(batch.root / "reports" / name / "RESULTS.TXT"));
            // Records are quote, text, quote, CR LF, and no text holds a quote.
            std::vector<std::string> texts;
            std::size_t open = bytes.back().find('"');
            while (open != std::string::npos) {
                const std::size_t close = bytes.back().find('"', open + 1);
                texts.push_back(bytes.back().substr(open + 1, close - open - 1));
                open = bytes.back().find('"', close + 1);
            }
            records.push_back(std::move(texts));
            folders.push_back(root / name);
            fs::create_directories(folders.back());
            paths.push_back((folders.back() / "RESULTS.TXT").string());
        }
    }
    ~WrittenReports() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

const WrittenReports& writtenReports() {
    static const WrittenReports reports;
    return reports;
}

// Deletes the reports of the last round, untimed, for a round into an empty folder.
void clearReports(benchmark::State& state, const WrittenReports& reports) {
    state.PauseTiming();
    for (const std::string& path : reports.paths) {
        ::unlink(path.c_str());
    }
    state.ResumeTiming();
}

// The program's writer: the old report deleted (when there is one), the records gathered,
// one write. Argument: 1 replaces the reports of the last round, 0 writes into empty folders.
void BM_ReportWriter(benchmark::State& state) {
    const WrittenReports& reports = writtenReports();
    const bool replace = state.range(0) != 0;
    test_support::SilentPort port;
    for (auto _ : state) {
        if (!replace) {
            clearReports(state, reports);
        }
        for (std::size_t k = 0; k < kBatchSize; ++k) {
            ReportFile file(reports.folders[k], port);
            file.begin(kStackReportName);
            file.remove();
            const std::vector<std::string>& records = reports.records[k];
            file.create(records.front());
            for (std::size_t r = 1; r < records.size(); ++r) {
                file.append(records[r]);
            }
            file.finish();
            if (file.failed()) {
                state.SkipWithError("a report could not be written");
                return;
            }
        }
    }
}
BENCHMARK(BM_ReportWriter)->ArgName("replace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the same bytes to the same number of files, one open, one write, one close
// each; replacing a file deletes it first. Truncating it instead would be far slower:
// ext4 puts the data of a file rewritten that way on disk at once (its guard for programs
// that replace files by truncating them).
void BM_WriteFloor(benchmark::State& state) {
    const WrittenReports& reports = writtenReports();
    const bool replace = state.range(0) != 0;
    for (auto _ : state) {
        if (!replace) {
            clearReports(state, reports);
        }
        for (std::size_t k = 0; k < kBatchSize; ++k) {
            const char* path = reports.paths[k].c_str();
            if (replace) {
                ::unlink(path);
            }
            const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            const std::string& bytes = reports.bytes[k];
            if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
                state.SkipWithError("a file could not be written");
                return;
            }
            ::close(fd);
        }
    }
}
BENCHMARK(BM_WriteFloor)->ArgName("replace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gasdisp
