// Runs the outside tools of the sample generator (espeak-ng, lame) several at a time.
//
// Every command is a program and an argument list handed to QProcess as they are: no shell ever
// sees a command line, so no text of the content can be taken for shell syntax.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace sample {

// One run of an outside program.
struct ToolCommand {
    QString program;
    QStringList arguments;
    QString description;  // for the error message, e.g. the file being made
};

// Runs `commands` with at most `jobs` at a time (at least 1) and waits for all of them. Returns
// false, with the first failure described in `error`, when a program cannot be started, times out
// or exits with a non-zero status; the other commands still run.
bool runTools(const std::vector<ToolCommand>& commands, int jobs, QString* error);

}  // namespace sample
