// Rewrites that fail part way, for the tests of every writer that replaces a file whole:
// the failure is made by the test seam of replace_file or, where the operating system allows it,
// for real on the disk (a folder in the temporary file's place, a temporary file that
// leads to a full device, a folder or file the operating system refuses to change even for its
// administrator, a small disk that fills up).
//
// expect_rewrite_survives runs one rewrite under each failure and checks what must hold
// after every one: the old file byte for byte, no temporary file left beside it, and the
// failure the rewrite returns: the message the user is shown, code 0, and a detail that
// names the file. What is planted at the temporary file's name (a folder, a link) is
// passed over instead: the rewrite succeeds under another name, and the planted thing
// stays as it was.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/result.h"

enum class disk_fault {
    create_refused,    // seam: the temporary file cannot be created
    write_refused,     // seam: writing it fails
    rename_refused,    // seam: renaming it over the old file fails
    folder_in_the_way, // a folder stands where the temporary file is tried first
    device_full,       // a link to /dev/full stands there: never written through
    folder_locked,     // the folder takes no new entry (immutable), even for root
    file_locked,       // the old file cannot be replaced (immutable), even for root
    disk_fills_up,     // a small disk, mounted for the test, with little room left
};

std::string describe(disk_fault fault);

// Every fault; those the writer recovers from on its own can be left out.
std::vector<disk_fault> every_disk_fault();

struct rewrite_case {
    // The file being rewritten, relative to the working directory.
    std::string path;
    // Puts the old file (and whatever else the rewrite needs) in the working directory.
    std::function<void()> prepare;
    // The operation that rewrites `path`.
    std::function<result()> rewrite;
    // What the user is told, and where a fault stops the operation before its rewrite
    // (a copy it makes first cannot be made either), what he is told then.
    std::string message;
    std::map<disk_fault, std::string> earlier_messages = {};
    // Other files the operation makes on the way, which must be gone afterwards.
    std::vector<std::string> also_gone = {};
    // How many bytes the small disk has left when the rewrite starts: less than the new
    // file needs, so that it fills up part way.
    std::size_t room_left = 4096;
    // When given, the end of every failure's detail: the system's reason, kept as it was
    // given ("No space left on device", not a reason of its own).
    std::string reason = {};
};

// Runs the case once under each of `faults`. A fault the operating system cannot make here (no
// immutable flag on this file system, no permission to mount) is passed over, and
// reported as such on standard output.
void expect_rewrite_survives(const rewrite_case& rewrite,
                             const std::vector<disk_fault>& faults = every_disk_fault());
