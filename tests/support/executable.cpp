/*
 * Runs the built program through the shell and waits for it. Both output streams go to output.txt
 * in the user folder, which is read back afterwards.
 */
#include "tests/support/executable.h"

#include <sys/wait.h>

#include "platform/data/files.h"

CommandResult runExecutable(const TempFolder& userFolder, const std::string& arguments) {
    const std::string command = "cd '" + userFolder.path().string() +
                                "' && '" EMBERFOLD_EXECUTABLE "' --headless --seed 1 --user-dir . " +
                                arguments + " >output.txt 2>&1";
    const int status = std::system(command.c_str());
    // A status of -1 means that the shell did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            platform::readFile(userFolder / "output.txt").value_or("")};
}
