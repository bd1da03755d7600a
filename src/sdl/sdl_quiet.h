#pragma once
// SDL and the sound system below it talk on stderr while they start and stop
// (a missing runtime folder, every sound card they could not find). A player
// needs none of it; --verbose lets it through.

namespace contraband {

// While it lives, whatever is written to stderr is dropped, unless `verbose`.
class QuietStderr {
  public:
    explicit QuietStderr(bool verbose);
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;  // stderr as it was, to be put back
};

}  // namespace contraband
