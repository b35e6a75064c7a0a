// Multimedia command strings: a small, fixed command language for playing sound and video files
// under an alias, as a wrapper class in the programs sends it. The text is parsed into a command;
// the file name is a parsed argument handed to the engine, never part of another command text.
//
// Grammar (keywords in any case; a file or alias is one word, or "a quoted text"):
//   open <file> [type <waveaudio|mpegvideo|avivideo|sequencer>] [alias <name>]
//        [parent <n>] [style <n>] [wait] [notify] [shareable]
//   close <alias>|all       play <alias> [from <n>] [to <n>] [wait] [notify]
//   pause <alias>           resume <alias>        stop <alias>
//   seek <alias> to <n>|start|end                 set <alias> time format milliseconds|ms
//   status <alias> length|position|mode|ready
// Positions are milliseconds. Without "type" the device comes from the file's extension. A file
// name with a blank that is not quoted does not parse (the command fails). Unknown commands and
// words return a non-zero code and change nothing. Nothing throws.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

namespace platform::media {

class MciDevice;

// Result codes of send().
enum class MciResult {
    Ok = 0,
    UnknownCommand = 1,   // the first word is not a command
    UnknownKeyword = 2,   // a later word is not understood
    MissingArgument = 3,  // a word needs a value that is missing or not a number
    UnknownAlias = 4,     // no device is open under that name
    AliasInUse = 5,       // open under a name already open
    FileNotFound = 6,
    DeviceFailed = 7,  // the engine could not be made or refused the file
};

// One set of open devices, known by their aliases (compared without regard to case).
class MciCommandSession : public QObject {
    Q_OBJECT
  public:
    explicit MciCommandSession(QObject* parent = nullptr);
    ~MciCommandSession() override;

    // Runs one command; `returned` (optional) gets the text result ("" for most commands; the
    // number or mode text for status). Returns MciResult::Ok or the error.
    MciResult send(const QString& command, QString* returned = nullptr);

    // The session of the whole program (made on first use, freed with the application).
    static MciCommandSession& global();

  private:
    std::map<QString, std::unique_ptr<MciDevice>> devices_;
};

// Sends `command` to the program's global session.
MciResult mciSendString(const QString& command, QString* returned = nullptr);

}  // namespace platform::media
