"""Picture generator for Quorndel: every picture of the game is drawn here.

Run tools/make_pictures.py to (re)write the files under assets/.
"""
