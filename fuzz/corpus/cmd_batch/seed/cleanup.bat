@echo off
set TARGET=C:\work
if exist "%TARGET%\x.tmp" del /q "%TARGET%\x.tmp"
call :sub one "two words"
echo %~1 %~dp0>C:\work\out.txt
goto end
:sub
set R=%1 %~2
exit /b 4
:end
exit /b 0
