// Interface sounds: short WAV files played asynchronously. A new sound cuts the one playing; a
// missing or unplayable file is silent. The call returns at once.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform::media {

class Engine;

class InterfaceSound : public QObject {
    Q_OBJECT
  public:
    explicit InterfaceSound(QObject* parent = nullptr);
    ~InterfaceSound() override;

    // Plays `wavPath` from its start, cutting any sound still playing. Silent when the file is
    // missing or the engine cannot be made.
    void play(const QString& wavPath);
    // Cuts the sound playing, if any.
    void stop();

    // The program's shared interface sound player (made on first use, freed with the
    // application).
    static InterfaceSound& shared();

    // The engine used (nullptr until the first sound); for tests.
    Engine* engine() const { return engine_.get(); }

  private:
    std::unique_ptr<Engine> engine_;
    bool engineTried_ = false;
    int engineGeneration_ = -1;  // the factory generation the engine (or its absence) came from
};

}  // namespace platform::media
