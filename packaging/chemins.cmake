# Where the program is installed: the program folder the package puts it in (and the
# default of `make install`), the settings folder and the group of the shop's users who
# write there. Read by packaging/CMakeLists.txt, the Makefile and packaging/package-test.sh.
set(PLIXOR_DOSSIER_PAQUET /opt/plixor-boucherie)
set(PLIXOR_DOSSIER_PARAMETRES /var/lib/plixor-boucherie)
set(PLIXOR_GROUPE users)
