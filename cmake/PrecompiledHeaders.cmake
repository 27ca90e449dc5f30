# The toolkit headers the window layers include most, compiled once by the framework and used as
# they are by the windows, the program and (see tests/CMakeLists.txt) the window tests, all built
# with the same flags. Not by the program's main file: the benchmarks compare its flags with those
# of their own programs. Code still includes what it uses; these only spare the compiler the work.
target_precompile_headers(quorndel_framework PRIVATE
  <QAction> <QApplication> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar> <QMessageBox>
  <QMouseEvent> <QPainter> <QPixmap> <QString> <QTimer> <QWidget>)
target_precompile_headers(quorndel_windows REUSE_FROM quorndel_framework)
target_precompile_headers(quorndel_program REUSE_FROM quorndel_framework)
