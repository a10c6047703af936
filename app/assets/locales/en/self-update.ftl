### Downloading, staging and installing an update of Moriv.AI.

updates-no-server = This build has no download server, so it cannot check for updates.
errors-stage-no-place = this install has no place to stage an update
# $doing: the step that failed; $detail: the system's words.
errors-stage-io = { $doing ->
    [copying] the release could not be copied into place: { $detail }
    [opening-download] the downloaded file could not be opened: { $detail }
    [reading-archive] the update archive could not be read: { $detail }
    [reading-entry] a file in the update archive could not be read: { $detail }
    [unpacking] the update could not be unpacked: { $detail }
    [keeping-files] your own files in the install folder could not be kept: { $detail }
    [executable] the program file could not be made runnable: { $detail }
    [staging-folder] the staging folder could not be created: { $detail }
    [downloads-folder] the downloads folder could not be created: { $detail }
   *[unpacked-folder] the unpacked update could not be read: { $detail }
}
errors-stage-no-binary = the update contains no Moriv.AI program
errors-stage-ditto-not-started = macOS could not start unpacking the update: { $detail }
errors-stage-ditto-failed = macOS could not unpack the update
errors-stage-no-application = the update holds no application
errors-stage-task-failed = the update could not be staged: { $detail }
# $sized: yes when the catalogue names the update's size, no when it names none; $limit: the
# most a download may take when it names none ("2.0 GiB").
errors-update-too-long = { $sized ->
    [yes] the update was larger than its catalogue says, so it was cut off and deleted
   *[no] the update passed { $limit }, the most a download of Moriv.AI may take, so it was cut off and deleted
}
errors-stage-disk-full = the update could not be unpacked: the disk is full
# The notice at the start after an exit that could not put a ready update in place.
# $reason: why (in-the-way, disk-full, not-whole, cannot-run, failed or pending); $path: what
# stood in the way; $detail: the system's words.
update-not-installed = { $reason ->
    [in-the-way] The update was not installed when Moriv.AI closed: { $path } was in the way, and no update made it, so it was kept as it is. This copy of Moriv.AI was kept as it was.
    [disk-full] The update was not installed when Moriv.AI closed: the disk was full. This copy of Moriv.AI was kept as it was.
    [not-whole] The update was not installed when Moriv.AI closed: the new copy was not whole ({ $detail }). This copy of Moriv.AI was kept as it was.
    [cannot-run] The update was not installed when Moriv.AI closed: its program cannot run on this computer ({ $detail }). This copy of Moriv.AI was kept as it was.
    [failed] The update was not installed when Moriv.AI closed: { $detail }. This copy of Moriv.AI was kept as it was.
   *[pending] The update was not installed: Moriv.AI closed before it could be put in place. This copy of Moriv.AI was kept as it was.
}
errors-download-address = the address { $address } is neither https nor on this computer
