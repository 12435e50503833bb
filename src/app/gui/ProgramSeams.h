#pragma once

// What the program puts in place of the seams that the lower layers leave
// open for the modules above them: the form base's page views go to the
// usage-statistics client. main() calls it before the first window; a
// driver program or a test that wants the program's behaviour calls it too.
// Calling it again changes nothing.
void installProgramSeams();
