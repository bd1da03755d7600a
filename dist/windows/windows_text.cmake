# Copies the text file FROM to TO with @VERSION@ filled in and Windows line ends.
file(READ ${FROM} text)
string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TO} "${text}")
