:top
set /a N=1
goto top
