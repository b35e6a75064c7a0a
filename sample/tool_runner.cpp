/*
 * Runs outside programs on a small pool of threads, each of which waits for one process at a time.
 * The workers share a counter that hands out the commands and a failure message behind a mutex.
 * All threads are joined before the message is read, so that last read needs no lock.
 */
#include "sample/tool_runner.h"

#include <QProcess>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace sample {

namespace {

// Applies to the start and to the run separately.
constexpr int kToolTimeoutMs = 120000;

// Runs one command to its end; empty on success, else what went wrong.
QString runOne(const ToolCommand& command) {
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    // Puts error output into the text that readAll() returns for the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(kToolTimeoutMs)) {
        return QStringLiteral("%1: cannot start %2").arg(command.description, command.program);
    }
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        // Lets the killed process end before its QProcess is destroyed.
        process.waitForFinished();
        return QStringLiteral("%1: %2 did not finish").arg(command.description, command.program);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QStringLiteral("%1: %2 failed: %3")
            .arg(command.description, command.program,
                 QString::fromLocal8Bit(process.readAll()).trimmed());
    }
    return {};
}

}  // namespace

bool runTools(const std::vector<ToolCommand>& commands, int jobs, QString* error) {
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    QString failure;
    const auto worker = [&] {
        // The atomic increment gives each index to one worker only.
        for (size_t i = next++; i < commands.size(); i = next++) {
            const QString problem = runOne(commands[i]);
            if (!problem.isEmpty()) {
                const std::lock_guard<std::mutex> lock(failureLock);
                // Keeps the first failure in time, not in list order.
                if (failure.isEmpty()) {
                    failure = problem;
                }
            }
        }
    };
    // Eight jobs for three commands make three threads; an empty list still gets one, which finds
    // nothing to do.
    const int threads = std::clamp(jobs, 1, std::max(1, int(commands.size())));
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads));
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    for (auto& thread : pool) {
        thread.join();
    }
    if (!failure.isEmpty() && error) {
        *error = failure;
    }
    return failure.isEmpty();
}

}  // namespace sample
