### 「クレジット」ウィンドウ。

# @source b5cfced0aed3
# @by machine
credits-title = クレジット
# @source 0ecc17e8e422
# @by machine
credits-version = Moriv.AI { $version }
# @source 9a43c078345d
# @by machine
credits-intro = Moriv.AI は多くの人々の仕事の上に成り立っています。皆さんに感謝します。
# @source fb8a50976fd6
# @by machine
credits-heading-engine = エンジンとネットワーク
# @source 180d78bd2d23
# @by machine
credits-heading-reference = 参考にした手法
# @source ed6bf2d2cde6
# @by machine
credits-katago = 対局を解析し、手を提案する囲碁エンジンです。
# @source 9f917a2d1c45
# @by machine
credits-katago-networks = KataGo が使うニューラルネットワークで、世界中のボランティアが学習させています。
# @source 4ee9dc8b031e
# @by machine
credits-goscorer = 終局した対局の数え方で、死に石を見分けます。
# @source d8b83ca9568f
# @by machine
credits-sabaki = 着手リストの形の名前は、その形の照合に従っています。
# @source 03816e5d53e7
# @by machine
credits-by = 作者: { $who }
# @source 80e4691be25f
# @by machine
credits-by-and-others = 作者: { $who } とコントリビューター
# @source d748af56c9c0
# @by machine
credits-heading-libraries = ライブラリ
# @source 5bfe8ed80651
# @by machine
credits-libraries-intro = Moriv.AI は以下のライブラリを使って作られており、それぞれ独自のライセンスに従います。名前をクリックするとソースが、ライセンスをクリックすると本文が開きます。
# @source 23df735d73db
# @by machine
credits-libraries-count = { $count } 個のライブラリ
# @source f1fcd0601cd8
# @by machine
credits-column-library = ライブラリ
# @source 88940cec59b3
# @by machine
credits-column-version = バージョン
# @source ab8cfb1e3f93
# @by machine
credits-column-license = ライセンス
