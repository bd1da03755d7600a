#pragma once
// A display number nothing answers at, for the tests of the game's look at the
// X server before it starts SDL.

namespace contraband::test {

enum class Listener { None, Tcp, LocalSocket };

// A display number where no server is, and when asked for, a listener there
// that takes connections and never says a word (unless the test accepts them).
// The number is free of every socket and port the X libraries would try.
class QuietDisplay {
  public:
    explicit QuietDisplay(Listener listener);
    ~QuietDisplay();
    QuietDisplay(const QuietDisplay&) = delete;
    QuietDisplay& operator=(const QuietDisplay&) = delete;

    // -1 when no number was free.
    int number() const { return number_; }
    // The listening local socket (with Listener::LocalSocket), for a test to accept on.
    int localSocket() const { return local_; }

  private:
    bool take(Listener listener);
    void closeAll();

    int number_ = -1;
    int local_ = -1;
    int tcp_ = -1;
};

}  // namespace contraband::test
