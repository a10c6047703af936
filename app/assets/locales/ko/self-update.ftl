### Moriv.AI 업데이트 다운로드, 준비, 설치.

# @source 73594a021b28
# @by machine
updates-no-server = 이 빌드에는 다운로드 서버가 없어 업데이트를 확인할 수 없습니다.
# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = 이 설치에는 업데이트를 준비할 곳이 없습니다
# @source b231a3516754
# @by machine
errors-stage-io = { $doing ->
    [copying] 릴리스를 제자리에 복사할 수 없습니다: { $detail }
    [opening-download] 다운로드한 파일을 열 수 없습니다: { $detail }
    [reading-archive] 업데이트 압축 파일을 읽을 수 없습니다: { $detail }
    [reading-entry] 업데이트 압축 파일 안의 파일을 읽을 수 없습니다: { $detail }
    [unpacking] 업데이트의 압축을 풀 수 없습니다: { $detail }
    [keeping-files] 설치 폴더의 사용자 파일을 유지할 수 없습니다: { $detail }
    [executable] 프로그램 파일을 실행 가능하게 만들 수 없습니다: { $detail }
    [staging-folder] 준비 폴더를 만들 수 없습니다: { $detail }
    [downloads-folder] 다운로드 폴더를 만들 수 없습니다: { $detail }
   *[unpacked-folder] 압축을 푼 업데이트를 읽을 수 없습니다: { $detail }
}
# @source d82eed7c8039
# @by machine
errors-stage-no-binary = 업데이트에 Moriv.AI 프로그램이 없습니다
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS가 업데이트 압축 풀기를 시작할 수 없습니다: { $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS가 업데이트의 압축을 풀 수 없습니다
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 업데이트에 응용 프로그램이 없습니다
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 업데이트를 준비할 수 없습니다: { $detail }
# @source d14efb21e350
# @by machine
errors-download-address = 주소 { $address }은(는) https도 아니고 이 컴퓨터에 있지도 않습니다
# @source 91edfe69572e
# @by machine
errors-stage-disk-full = 업데이트의 압축을 풀 수 없습니다: 디스크가 가득 찼습니다
# @source a549881ead0f
# @by machine
update-not-installed = { $reason ->
    [in-the-way] Moriv.AI를 닫을 때 업데이트를 설치하지 못했습니다: { $path }이(가) 가로막고 있었고 업데이트가 만든 것이 아니어서 그대로 두었습니다. 이 Moriv.AI는 그대로 남아 있습니다.
    [disk-full] Moriv.AI를 닫을 때 업데이트를 설치하지 못했습니다: 디스크가 가득 찼습니다. 이 Moriv.AI는 그대로 남아 있습니다.
    [not-whole] Moriv.AI를 닫을 때 업데이트를 설치하지 못했습니다: 새 사본이 온전하지 않았습니다 ({ $detail }). 이 Moriv.AI는 그대로 남아 있습니다.
    [cannot-run] Moriv.AI를 닫을 때 업데이트를 설치하지 못했습니다: 업데이트의 프로그램을 이 컴퓨터에서 실행할 수 없습니다 ({ $detail }). 이 Moriv.AI는 그대로 남아 있습니다.
    [failed] Moriv.AI를 닫을 때 업데이트를 설치하지 못했습니다: { $detail }. 이 Moriv.AI는 그대로 남아 있습니다.
   *[pending] 업데이트를 설치하지 못했습니다: 제자리에 놓기 전에 Moriv.AI가 닫혔습니다. 이 Moriv.AI는 그대로 남아 있습니다.
}
# @source 2ca40c9a0d3b
# @by machine
errors-update-too-long = { $sized ->
    [yes] 업데이트가 카탈로그에 적힌 크기보다 커서 중단하고 삭제했습니다
   *[no] 업데이트가 Moriv.AI 다운로드의 최대 크기({ $limit })를 넘어서 중단하고 삭제했습니다
}
