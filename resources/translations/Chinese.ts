<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PxCountingDownWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CtActionBar</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>CtLogInformationConfigurationWidget</name>
    <message>
        <source>Log Information</source>
        <translation>日志信息</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CtSerialPortConfigurationWidget</name>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Serial port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Ckeck:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Please click Serial Port Button.</source>
        <translation>请点击串口的打开按钮。</translation>
    </message>
    <message>
        <source>Serial port success,Please click Login Button.</source>
        <translation>串口打开成功，请点击登录按钮。</translation>
    </message>
    <message>
        <source>Close Widget success</source>
        <translation>退出配置成功</translation>
    </message>
    <message>
        <source>Open Serial Port fail</source>
        <translation>打开串口失败</translation>
    </message>
    <message>
        <source>Close Serial port success</source>
        <translation>关闭串口成功</translation>
    </message>
    <message>
        <source>Sign in fail</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Read configuration fail</source>
        <translation>读取配置失败</translation>
    </message>
    <message>
        <source>Close Serial port fail</source>
        <translation>关闭串口失败</translation>
    </message>
    <message>
        <source>Reading log</source>
        <translation>正在读取日志</translation>
    </message>
    <message>
        <source>Timeout, stop test</source>
        <translation>超时，停止测试</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Reading parameters, seconds left: </source>
        <translation>正在读取参数，剩余秒数：</translation>
    </message>
    <message>
        <source>Writing parameters, seconds left: </source>
        <translation>正在写入参数，剩余秒数：</translation>
    </message>
</context>
</TS>
