#pragma once

// The main function of the class's GoogleTest programs: an application object, and
// libpq's password file ($PGPASSFILE) in a folder of the run's own, so that no test
// reads or writes the account's own.
int runClassTests(int argc, char **argv);
