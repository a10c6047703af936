### The strip that offers a newer KataGo build, a new model or a newer Moriv.AI.

# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } 빌드 { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = 모델 { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 업데이트가 있습니다: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = 사용 중인 { $device }에 더 빠른 엔진이 있습니다: { $backend }, { $size }.
# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = 설치…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = 이 빌드 무시

# @source 96b3c45904e6
# @by machine
wizard-app-update-available = Moriv.AI { $version }을(를) 사용할 수 있습니다(현재 버전은 { $running }).
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 업데이트 후 다시 시작
# @source 62ad1eed984b
# @by machine
wizard-app-update-downloading = { $known ->
    [yes] Moriv.AI { $version } 다운로드 중… { $percent }%
   *[no] Moriv.AI { $version } 다운로드 중…
}
# @source f7c4b3a3a388
# @by machine
wizard-app-update-staged = Moriv.AI { $version } 준비가 끝났으며, Moriv.AI를 닫으면 설치됩니다.
# @source 771a73777369
# @by machine
wizard-restart-now = 지금 다시 시작
# @source fdc395b97821
# @by machine
wizard-app-update-failed = Moriv.AI { $version }(으)로 업데이트하지 못했습니다: { $message }
# @source 41861b986ffe
# @by machine
wizard-download-button = 다운로드
# @source 48901634fc5c
# @by machine
wizard-ignore-version = 이 버전 무시
# @source ab29db439f6f
# @by machine
wizard-dismiss = 닫기
# @source 09ccb007a3a2
# @by machine
updates-open-failed = 브라우저에서 { $address }을(를) 열지 못했습니다: { $error }
