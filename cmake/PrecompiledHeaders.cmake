# The toolkit headers the window layers include most, compiled once by the framework and used as
# they are by the windows and the program, all built with the same flags. Not by the program's main
# file: the benchmarks compare its flags with those of their own programs. The window tests compile
# their own, these and the test library's (see tests/CMakeLists.txt). Code still includes what it
# uses; these only spare the compiler the work.
set(quorndel_window_headers
    <QAction> <QApplication> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar> <QMessageBox>
    <QMouseEvent> <QPainter> <QPixmap> <QString> <QTimer> <QWidget>)
target_precompile_headers(quorndel_framework PRIVATE ${quorndel_window_headers})
target_precompile_headers(quorndel_windows REUSE_FROM quorndel_framework)
target_precompile_headers(quorndel_program REUSE_FROM quorndel_framework)
